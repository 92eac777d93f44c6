#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "base/wall_clock.h"
#include "server/servers.h"

namespace server {

/// The servers on a thread of their own and the system's clock, for as long as this lives.
class BackgroundServers {
 public:
  /// Listens by the time it returns; throws as Servers does. Should a fault stop them, `stopped` is called on their
  /// thread, once the cause has been logged and can be read from `fault`.
  explicit BackgroundServers(const Options& options, std::function<void()> stopped = {});
  ~BackgroundServers();

  [[nodiscard]] Ports ports() const { return ports_; }
  /// What stopped them, if something did.
  [[nodiscard]] std::optional<std::string> fault() const;

 private:
  void serve();

  base::SystemClock clock_;
  Servers servers_;
  Ports ports_;
  std::function<void()> stopped_;
  mutable std::mutex faultGuard_;
  std::optional<std::string> fault_;
  std::thread thread_;
};

}  // namespace server
