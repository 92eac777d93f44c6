#pragma once

#include "base/agent.h"
#include "engine/ui/layout/layout.h"
#include "game/shell/routes/rewards.h"

namespace rozu {

struct Client;

/// A calendar of the week's login rewards, with a button that collects today's. Only that button closes it.
class LoginBonusPanel {
 public:
  LoginBonusPanel(Client& client, base::Agent agent, routes::LoginBonus route);

 private:
  void open(int today);
  void markDays() const;
  void claim() const;
  void playCollectEffect() const;
  void close() const;

  Client& client_;
  base::Agent agent_;
  routes::LoginBonus route_;
  kivo::Layout layout_;
  /// Counted from 1.
  int today_ = 1;
};

}  // namespace rozu
