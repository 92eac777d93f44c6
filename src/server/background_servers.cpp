#include "server/background_servers.h"

#include <random>

namespace server {
namespace {

std::uint64_t freshSeed() {
  std::random_device device;
  return std::uniform_int_distribution<std::uint64_t>()(device);
}

}  // namespace

BackgroundServers::BackgroundServers(const Options& options)
    : servers_(options, clock_, freshSeed()), ports_(servers_.ports()), thread_([this] { servers_.run(); }) {}

BackgroundServers::~BackgroundServers() {
  servers_.stop();
  thread_.join();
}

}  // namespace server
