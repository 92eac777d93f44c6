#include "drive/own_network.h"

#include <fmt/format.h>

namespace drive {

namespace {

/// How the gate names the game server, seen from a proxy that reaches it on 127.0.0.1.
constexpr std::string_view kServersAddress = "127.0.0.1";

}  // namespace

OwnNetwork::OwnNetwork(const server::Ports& ports, int index)
    : address_(fmt::format("127.0.0.{}", index)), game_(ports.game, address_, ports.game), gate_(ports.gate) {
  // Of the same length, so that the frame keeps its length.
  static_assert(kServersAddress.size() == std::string_view("127.0.0.2").size());
  gate_.editDown = [this](std::string& bytes) {
    for (auto at = bytes.find(kServersAddress); at != std::string::npos; at = bytes.find(kServersAddress, at + 1)) {
      bytes.replace(at, kServersAddress.size(), address_);
    }
  };
}

void OwnNetwork::poll(base::Seconds now) {
  if (isCutOff() && now >= until_) {
    game_.restore();
    gate_.restore();
  }
  game_.poll(now);
  gate_.poll(now);
}

void OwnNetwork::cutOff(base::Seconds until) {
  until_ = until;
  game_.cutOff();
  gate_.cutOff();
}

}  // namespace drive
