/*
 * Command line program that plays a scenario file against a rig of game and servers. The arguments
 * are parsed first, then the steps are read and checked, and only then is the rig built and the
 * steps performed in order. The first step that fails is reported and ends the run.
 */
#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "base/disk.h"
#include "base/log.h"
#include "drive/sight.h"
#include "drive/steps.h"

namespace drive {
namespace {

struct CommandLine {
  std::filesystem::path scenario;
  std::filesystem::path data;
  std::filesystem::path out = ".";
  std::string size = "1136x640";
  std::uint64_t seed = 1;

  // The parser keeps references to these fields and fills them while parsing, so this object must
  // stay in place until then.
  void declare(CLI::App& parser) {
    parser.add_option("scenario", scenario, "A text file with one step a line")->required();
    parser.add_option("--data", data, "Keeps the server's and the devices' files here")->type_name("DIR");
    parser.add_option("--out", out, "Where pictures go")->type_name("DIR")->capture_default_str();
    parser.add_option("--size", size, "The size of the view")->type_name("WxH")->capture_default_str();
    parser.add_option("--seed", seed, "Of all random numbers")->capture_default_str();
  }
};

void reportFailure(Rig& rig, const Step& step, const std::exception& error) {
  base::log("{}: \"{} {}\" failed: {}", step.place, step.verb, step.text, error.what());
  // Without a running app there is no screen to describe or picture.
  if (rig.device().app) base::log("{}picture {}", describeScreen(rig.client()), rig.saveShot("failure.png").string());
}

bool play(const CommandLine& line, const Steps& steps) {
  const std::vector<Step> scenario = readScenario(line.scenario);
  // Checks the whole scenario before the rig exists, so that a bad step is found before anything
  // has run.
  steps.check(scenario);

  // Declared before the rig and therefore destroyed after it, which keeps the directory in place
  // for as long as the rig may use its files.
  const base::TempDir scratch;
  Rig rig({.installation = rozu::Installation::ofThisProgram(),
           .dataDir = line.data.empty() ? scratch.path() : line.data,
           .outDir = line.out,
           .viewSize = rozu::parseViewSize(line.size),
           .seed = line.seed});
  for (const Step& step : scenario) {
    try {
      // Later steps build on the state that earlier ones leave, so a failure stops the scenario.
      steps.perform(rig, step);
    } catch (const std::exception& error) {
      reportFailure(rig, step, error);
      return false;
    }
  }
  return true;
}

}  // namespace
}  // namespace drive

// The function's own try block catches what happens outside the steps, such as an unreadable
// scenario or a failure to build the rig.
int main(int argc, char** argv) try {
  const drive::Steps steps;
  CLI::App parser("Plays a scenario on the real game and servers, with no display and on a stepped clock.",
                  "rozu-drive");
  parser.footer("Steps:\n" + steps.help());
  parser.failure_message(
      [](const CLI::App*, const CLI::Error& error) { return fmt::format("rozu-drive: {}\n", error.what()); });
  drive::CommandLine line;
  line.declare(parser);
  // Returns from main at once on a parse error or a request for help, with the exit code that the
  // parser chooses.
  CLI11_PARSE(parser, argc, argv);

  return drive::play(line, steps) ? 0 : 1;
} catch (const std::exception& error) {
  base::log("rozu-drive: {}", error.what());
  return 1;
}
