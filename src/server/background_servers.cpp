/*
 * Runs the servers on one thread from construction to destruction, and keeps the message of an
 * exception that ends them for other threads to read.
 */
#include "server/background_servers.h"

#include <random>

#include "base/log.h"

namespace server {
namespace {

std::uint64_t freshSeed() {
  std::random_device device;
  return std::uniform_int_distribution<std::uint64_t>()(device);
}

}  // namespace

// `thread_` is declared last, so all that `serve` uses is built before it starts.
BackgroundServers::BackgroundServers(const Options& options, std::function<void()> stopped)
    : servers_(options, clock_, freshSeed()),
      ports_(servers_.ports()),
      stopped_(std::move(stopped)),
      thread_([this] { serve(); }) {}

void BackgroundServers::serve() {
  try {
    servers_.run();
  } catch (const std::exception& error) {
    base::warn("[server] stopped: {}", error.what());
    {
      // Released before `stopped_` runs, so the callback can call `fault` without deadlock.
      const std::lock_guard lock(faultGuard_);
      fault_ = error.what();
    }
    if (stopped_) stopped_();
  }
}

std::optional<std::string> BackgroundServers::fault() const {
  const std::lock_guard lock(faultGuard_);
  return fault_;
}

BackgroundServers::~BackgroundServers() {
  servers_.stop();
  thread_.join();
}

}  // namespace server
