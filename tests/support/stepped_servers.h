#pragma once

#include <deque>
#include <functional>
#include <optional>

#include "base/disk.h"
#include "server/servers.h"
#include "server/world.h"
#include "support/paths.h"
#include "support/scripted_client.h"

namespace support {

/// The usual limits, but for the pace: for a test of what many requests do, which asks far faster than a game would.
inline constexpr server::Limits kUnpaced = {.requestBurst = 1'000'000, .addressWork = 1'000'000'000};

/// The real servers on a stepped clock, and clients to talk to them. Mix it into a test fixture.
class SteppedServers {
 public:
  explicit SteppedServers(bool sandbox = true, server::Limits limits = {}) : sandbox_(sandbox), limits_(limits) {
    restart();
  }

  /// Stops the servers, if they run, and starts them on the same data. Clients stay disconnected.
  void restart() {
    servers.reset();
    servers.emplace(server::Options{.dataDir = folder.path() / "data",
                                    .resourceDir = sourceDir() / "assets",
                                    .contentDir = folder.path() / "content",
                                    .sandbox = sandbox_,
                                    .limits = limits_},
                    clock, 1);
  }

  [[nodiscard]] std::function<void()> pump() {
    return [this] { servers->poll(); };
  }

  /// A new connection to the game server, not logged in.
  ScriptedClient& connect(in_addr_t from = INADDR_LOOPBACK) {
    return clients_.emplace_back(servers->ports().game, pump(), from);
  }

  /// A new guest, changed by `edit` and logged in.
  ScriptedClient& player(const std::function<void(server::Account&)>& edit = [](server::Account&) {}) {
    const server::Credential credential = servers->prepareAccount(edit);
    return loginWith(credential.uid, credential.authid);
  }

  ScriptedClient& loginWith(const std::string& uid, const std::string& authid) {
    ScriptedClient& client = connect();
    client.login = client.call(protocol::UserRelogin{uid, authid});
    return client;
  }

  /// Lets time pass in steps of a quarter second. For days, advance the clock itself.
  void pass(double seconds) {
    constexpr double kStep = 0.25;
    for (servers->poll(); seconds > 0; seconds -= kStep) {
      clock.advance(kStep);
      servers->poll();
    }
  }

  [[nodiscard]] const protocol::Configs& configs() { return servers->world().configs; }

  base::TempDir folder;
  base::SteppedClock clock;
  std::optional<server::Servers> servers;

 private:
  bool sandbox_;
  server::Limits limits_;
  std::deque<ScriptedClient> clients_;
};

}  // namespace support
