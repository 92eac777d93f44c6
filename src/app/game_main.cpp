/*
 * Reads the command line and runs the game in a window until the host's loop returns. Without a
 * gate to connect to, it first starts servers of its own and points the client at the ports they
 * report. The steps in `play` depend on each other: the gate decides the data folder, the folder
 * holds the servers' data, and the servers' ports complete the settings. Failures travel as
 * exceptions to `main`, which logs them and returns 1.
 */
#include <optional>
#include <random>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/app.h"
#include "app/installation.h"
#include "base/log.h"
#include "server/background_servers.h"

namespace rozu {
namespace {

// Counts only for a gate named with --connect and no --content. Our own servers report the port
// they really have.
constexpr int kDefaultContentPort = 9529;

struct CommandLine {
  std::string connect;
  std::string content;
  std::filesystem::path data;
  std::string size = "1136x640";
  std::string os = "Android";
  std::vector<std::string> debug;
  std::string entry;

  // The parser keeps references to these fields and writes to them while parsing, so this object
  // must stay in place until then. The initial values of the fields are the defaults.
  void declare(CLI::App& parser) {
    parser.add_option("--connect", connect, "Play on the server with this gate, not on one of our own")
        ->type_name("HOST[:PORT]");
    parser.add_option("--content", content, "The content server (default: port 9529 of the gate's host)")
        ->type_name("URL");
    parser.add_option("--data", data, "Where the account, the settings and downloads are kept")->type_name("DIR");
    parser.add_option("--size", size, "The size of the view")->type_name("WxH")->capture_default_str();
    // The check matters later: `play` calls `value()` on the result of `osFromName`, which throws
    // for a name that is not known.
    parser.add_option("--os", os, "The platform to behave as")
        ->check(CLI::IsMember({"Android", "iOS", "win32"}))
        ->capture_default_str();
    parser.add_option("--debug", debug, "Sets a developer switch: " + DebugSwitches::names())
        ->type_name("SWITCH[=VALUE]");
    parser.add_option("--entry", entry, "Starts with a developer's script (testball, testInhole) or any screen's name")
        ->type_name("NAME");
  }
};

/// An account means nothing to another server, so each server's gets a folder of its own.
std::filesystem::path defaultDataDir(const std::optional<GateAddress>& gate) {
  if (!gate) return userDataDir();
  std::string name = fmt::format("{}-{}", gate->host, gate->port);
  // A slash in the host would otherwise split the name into nested folders. Host "table" with port
  // 9000 gives the folder remote/table-9000.
  std::ranges::replace(name, '/', '_');
  return userDataDir() / "remote" / name;
}

void play(const CommandLine& line) {
  const Installation installation = Installation::ofThisProgram();
  std::optional<GateAddress> gate;
  if (!line.connect.empty()) gate = GateAddress::parse(line.connect);

  AppOptions options{.package = installation.package,
                     .storage = line.data.empty() ? defaultDataDir(gate) : line.data,
                     .host = {.mode = kivo::HostMode::Window,
                              .title = "Rozu Trevlo",
                              .viewSize = parseViewSize(line.size),
                              .os = kivo::osFromName(line.os).value(),
                              .seed = std::random_device()()},
                     .debugcfg = DebugSwitches::forOs(line.os),
                     .entry = line.entry};
  // Applied after the defaults for the system, so that a switch given by the user wins.
  for (const std::string& assignment : line.debug) options.debugcfg.set(assignment);
  std::filesystem::create_directories(options.storage);

  // Declared before `app`, and therefore destroyed after it: the client is gone before its servers
  // stop.
  std::optional<server::BackgroundServers> servers;
  int contentPort = kDefaultContentPort;
  if (!gate) {
    servers.emplace(server::Options{.dataDir = options.storage / "server",
                                    .resourceDir = installation.package,
                                    .contentDir = installation.content,
                                    .sandbox = true});
    // From here on `gate` has a value on both paths, which the settings below rely on.
    gate = GateAddress{"127.0.0.1", servers->ports().gate};
    contentPort = servers->ports().content;
  }
  options.settings.gates = {*gate};
  // An explicit --content wins even with our own servers. Otherwise the gate's host is used with
  // the port chosen above.
  options.settings.updateUrl =
      line.content.empty() ? fmt::format("http://{}:{}/", gate->host, contentPort) : line.content;

  const base::SystemClock clock;
  App app(std::move(options), clock);
  app.start();
  app.client().host.run();
}

}  // namespace
}  // namespace rozu

int main(int argc, char** argv) try {
  CLI::App parser("Rozu Trevlo, an online billiards game.", "rozu");
  parser.failure_message(
      [](const CLI::App*, const CLI::Error& error) { return fmt::format("rozu: {}\n", error.what()); });
  rozu::CommandLine line;
  line.declare(parser);
  // This macro returns from `main` by itself for --help and for arguments it cannot parse, so
  // those never reach the catch below.
  CLI11_PARSE(parser, argc, argv);

  rozu::play(line);
  return 0;
} catch (const std::exception& error) {
  base::log("rozu: {}", error.what());
  return 1;
}
