// rozu-server: the gate, the game server and the content server, for playing across machines.

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>
#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include "base/log.h"
#include "protocol/messages/session.h"
#include "server/background_servers.h"

namespace {

constexpr server::Ports kDefaultPorts = {
    .gate = protocol::kGatePort, .game = protocol::kGatePort + 1, .content = protocol::kGatePort + 2};

void describeOptions(CLI::App& app, server::Options& options) {
  app.option_defaults()->always_capture_default();
  app.add_option("--data", options.dataDir, "Folder for the database; made when missing")
      ->required()
      ->type_name("DIR")
      ->default_str("");
  app.add_option("--bind", options.bind, "Address to listen on; 0.0.0.0 lets other machines in")->type_name("ADDR");
  app.add_option("--gate-port", options.ports.gate, "Port that clients connect to; 0 picks a free one");
  app.add_option("--game-port", options.ports.game, "Port of the game server; 0 picks a free one");
  app.add_option("--content-port", options.ports.content, "Port of the content server; 0 picks a free one");
  app.add_flag("--sandbox", options.sandbox, "Honour sandbox store receipts and sandbox Facebook tokens");
}

/// Every player takes a descriptor, and the usual soft limit would stop us at 500 matches.
void allowManyConnections() {
  rlimit files{};
  if (getrlimit(RLIMIT_NOFILE, &files) != 0) return;
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
}

/// Returns what stopped the servers, if it was not a signal.
std::optional<std::string> serveUntilSignalled(const server::Options& options) {
  // Blocked before any thread exists, so that none but this one receives them. SIGUSR1 is ours, from the servers'
  // thread when a fault has stopped them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  sigaddset(&stopSignals, SIGUSR1);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  const server::BackgroundServers servers(options, [] { kill(getpid(), SIGUSR1); });
  const server::Ports ports = servers.ports();
  fmt::print("{{\"gate\":{},\"game\":{},\"content\":{}}}\n", ports.gate, ports.game, ports.content);
  std::fflush(stdout);

  int received = 0;
  sigwait(&stopSignals, &received);
  return servers.fault();
}

}  // namespace

int main(int argc, char** argv) {
  base::stampLogLines();
  try {
    const auto installDir = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
    server::Options options{
        .resourceDir = installDir / "res", .contentDir = installDir / "content", .ports = kDefaultPorts};
    CLI::App app("The servers of Rozu Trevlo. Prints its ports once it listens, and runs until interrupted.");
    describeOptions(app, options);
    try {
      app.parse(argc, argv);
    } catch (const CLI::Success& help) {
      return app.exit(help);
    }
    allowManyConnections();
    // A peer that hangs up while we write is an error of that write, not the end of the process.
    std::signal(SIGPIPE, SIG_IGN);
    if (const auto fault = serveUntilSignalled(options)) {
      std::fprintf(stderr, "rozu-server: %s\n", fault->c_str());
      return 1;
    }
    return 0;
  } catch (const std::exception& error) {
    base::log("rozu-server: {}", error.what());
    return 1;
  }
}
