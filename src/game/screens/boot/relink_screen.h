#pragma once

#include "base/agent.h"
#include "engine/ui/layout/layout.h"
#include "game/net/on_reply.h"
#include "game/shell/routes/boot.h"

namespace rozu {

struct Boot;
struct Client;

/// The choice between the partner's ID, Facebook and a guest account. It is locked while one of them is tried.
class RelinkScreen {
 public:
  RelinkScreen(Boot& boot, base::Agent agent, routes::Relink route);

 private:
  void withPartnerId();
  void withFacebook();
  void asGuest();
  [[nodiscard]] OnDone conclusion();

  Client& client_;
  base::Agent agent_;
  kivo::Layout layout_;
};

}  // namespace rozu
