#pragma once

#include <thread>

#include "base/wall_clock.h"
#include "server/servers.h"

namespace server {

/// The servers on a thread of their own and the system's clock, for as long as this lives.
class BackgroundServers {
 public:
  /// Listens by the time it returns; throws as Servers does.
  explicit BackgroundServers(const Options& options);
  ~BackgroundServers();

  [[nodiscard]] Ports ports() const { return ports_; }

 private:
  base::SystemClock clock_;
  Servers servers_;
  Ports ports_;
  std::thread thread_;
};

}  // namespace server
