#pragma once

#include <functional>

#include "base/agent.h"
#include "game/dialogs/dialog_catalogue.h"

namespace protocol {
struct PlayerRecord;
}

namespace rozu {

class Dialogs;

struct FriendChallenge {
  /// One of the four banner rows.
  DialogId id = DialogId::Invited;
  /// 1 to 7; anything else counts as 1.
  int clubId = 1;
  /// After the banner has left: by PLAYNOW, or by REJECT or 30 seconds without an answer.
  std::function<void()> ok = {};
  std::function<void()> cancel = {};
};

/// Drops a friend's challenge in from the top edge, on a child of `agent`. It is not modal, and it stays through
/// changes of screen for as long as that agent lives. Removing the child, which is returned, takes it away unanswered.
base::Agent showChallengeBanner(Dialogs& dialogs, const base::Agent& agent, const protocol::PlayerRecord& challenger,
                                FriendChallenge challenge);

}  // namespace rozu
