#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "base/wall_clock.h"
#include "server/accounts/account.h"
#include "server/options.h"

namespace server {

struct World;

/// The gate, the game server and the content server. They start no thread and do nothing between calls of `poll`,
/// so with a stepped clock and a fixed seed they behave the same way every time. Only secrets ignore the seed.
/// Use one from a single thread; `stop` alone may come from any.
class Servers {
 public:
  /// Opens the database, returns the stakes of matches that a stop cut off, and listens. `clock` must outlive this.
  /// Throws a std::exception with a one-line message when a port, the database or a configuration is unusable.
  Servers(const Options& options, const base::Clock& clock, std::uint64_t seed);
  ~Servers();

  /// Those that were really opened.
  [[nodiscard]] Ports ports() const;

  /// Serves everything that has arrived and everything that is due by the clock, without waiting.
  void poll();

  /// Serves until `stop`, sleeping while there is nothing to do. The gate answers from a second thread and content
  /// goes out from a third meanwhile, so that neither waits behind a match nor delays one, and the computers choose
  /// their shots on two more.
  void run();
  void stop();

  /// Creates a guest exactly as "user.guest" does, then lets `edit` change it. For setting the scene of a test.
  Credential prepareAccount(const std::function<void(Account&)>& edit);

  /// Closes every connection to the game server, as a failing network would. Sessions and matches go on.
  void dropConnections();

  /// The accounts, the database and the rest, for tests that look behind the protocol.
  [[nodiscard]] World& world();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts_;
};

}  // namespace server
