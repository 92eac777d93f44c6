/*
 * Builds the request groups around one shared session, in the order in which their members are
 * declared.
 */
#include "game/net/network.h"

namespace rozu {

// `context_` binds references to members constructed after it, so nothing may be read through it
// before they exist. `pushes` uses `user`, `play` and `moves`, so it follows them.
Network::Network(const base::Agent& parent, const NetworkEnvironment& environment)
    : agent_(parent.child()),
      environment_(environment),
      context_{environment_, session, userinfo, updateInfoEvent},
      session(agent_, environment_),
      user(agent_, context_),
      play(session),
      challenge(context_),
      school(context_),
      shop(context_),
      mail(session),
      achievement(session),
      recharge(session),
      checkin(context_),
      friends(session),
      gift(session),
      guide(context_),
      gcm(context_),
      moves(agent_),
      pushes(agent_, context_, user, play, moves) {}

}  // namespace rozu
