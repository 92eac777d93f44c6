#pragma once

#include "base/signal.h"
#include "game/net/environment.h"
#include "game/net/session.h"
#include "game/net/user_info.h"

namespace rozu {

/// What the request modules that change the player's record work with.
struct RequestContext {
  const NetworkEnvironment& environment;
  Session& session;
  UserInfo& userinfo;
  base::Signal<>& updateInfoEvent;
};

}  // namespace rozu
