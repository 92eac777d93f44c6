#pragma once

#include "base/agent.h"
#include "game/net/on_reply.h"
#include "game/shell/routes/boot.h"

namespace rozu {

struct Boot;
struct Client;

/// Signs in with the Facebook session that the device holds, else as the guest that it remembers, else as the player
/// chooses. A failure leads to the login choice.
class ReloginScreen {
 public:
  ReloginScreen(Boot& boot, base::Agent agent, routes::Relogin route);

 private:
  void resumeGuest();
  void offerFacebookToGuest();
  void offerChoice();
  /// Goes on after a success, and says so after a failure.
  [[nodiscard]] OnDone conclusion();
  void conclude(bool signedIn);

  Boot& boot_;
  Client& client_;
  base::Agent agent_;
};

}  // namespace rozu
