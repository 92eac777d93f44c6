/*
 * Runs the asset compiler from the command line. main reads the options, compiles the folder of
 * sources in memory, publishes the result and, if asked, writes a make rule of the inputs. An
 * exception on the way ends the run with its message on stderr and exit code 1.
 */
#include <ctime>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "compiler.h"
#include "package/disk.h"
#include "package/publisher.h"

namespace {

namespace fs = std::filesystem;

/// A make rule. It lists folders too, so that adding or removing a source reruns the compiler without CMake.
std::string dependencyRule(const fs::path& target, const std::vector<fs::path>& inputs) {
  const auto escaped = [](const fs::path& path) {
    std::string text;
    for (const char c : path.string()) text += c == ' ' ? "\\ " : std::string(1, c);
    return text;
  };
  std::string rule = escaped(target) + ":";
  for (const fs::path& input : inputs) rule += " \\\n  " + escaped(input);
  return rule + "\n";
}

}  // namespace

int main(int argc, char** argv) {
  std::string sources;
  std::string out;
  std::string cache;
  std::string depfile;
  CLI::App options(
      "Compiles the game's asset sources into the package (res/) and the content server's tree (content/).");
  options.add_option("sources", sources, "The folder of sources")->required()->check(CLI::ExistingDirectory);
  options.add_option("out", out, "The folder that receives res/ and content/")->required();
  options.add_option("--cache", cache, "Where drawn pictures are kept for later builds (default: OUT/asset-cache)");
  options.add_option("--depfile", depfile, "Write the files that were read as a make rule");
  // On bad options or a request for help, the macro returns from main with CLI11's exit code.
  CLI11_PARSE(options, argc, argv);

  try {
    const assets::Compilation result = assets::compile(sources);
    const assets::Destination destination{out, cache.empty() ? fs::path(out) / "asset-cache" : fs::path(cache),
                                          std::time(nullptr)};
    const size_t written = assets::publish(result.package, result.downloads, destination, result.alsoShipped);
    // Written after publishing, so a run that fails earlier leaves no new rule behind. The rule's
    // target is the ledger in the output folder, which stands for the whole build.
    if (!depfile.empty()) assets::writeFile(depfile, dependencyRule(fs::path(out) / "assets.ledger", result.inputs));
    fmt::print("{} of {} assets written\n", written, result.package.outputs().size());
    return 0;
  } catch (const std::exception& fault) {
    fmt::print(stderr, "{}\n", fault.what());
    return 1;
  }
}
