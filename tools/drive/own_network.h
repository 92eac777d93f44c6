#pragma once

#include <string>

#include "base/agent.h"
#include "game/shell/settings.h"
#include "server/options.h"
#include "support/link_proxy.h"

namespace drive {

/// A phone's own way to the gate and the game server, which can go away for a while, as when the phone changes
/// networks. Each phone's game server is at an address of its own on the loopback network, at the port of the real one.
class OwnNetwork {
 public:
  /// `index` from 2 to 9 picks the address.
  OwnNetwork(const server::Ports& ports, int index);

  /// Where the game is to find its gate.
  [[nodiscard]] rozu::GateAddress gate() const { return {"127.0.0.1", gate_.port()}; }

  /// Carries what is due, and serves again once the outage is over.
  void poll(base::Seconds now);
  /// Until `until`, no link carries anything, new ones included; those of that time never will.
  void cutOff(base::Seconds until);
  [[nodiscard]] bool isCutOff() const { return game_.isCutOff(); }

 private:
  std::string address_;
  rozu::LinkProxy game_;
  rozu::LinkProxy gate_;
  base::Seconds until_ = 0;
};

}  // namespace drive
