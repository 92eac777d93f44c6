#pragma once

#include <functional>

#include "engine/ui/layout/layout.h"
#include "game/services/friend_list.h"

namespace rozu {

/// Tells the player during a run which friend they are closing in on, and whom they have just passed.
class RankBanner {
 public:
  /// The ranking must hold the player. The banner keeps `me.rank` from now on.
  RankBanner(FriendList& friendList, kivo::Layout layout);
  RankBanner(const RankBanner&) = delete;
  RankBanner& operator=(const RankBanner&) = delete;

  /// `estimate` is the final score if the run ended now.
  void challengeWithFriend(int estimate);
  /// Takes down a banner that stands, and then calls back. Without one it does neither.
  void clearRankTip(std::function<void()> then = {});

 private:
  void rankupFriend(const FriendPtr& passed, std::function<void()> then);
  void write(std::string_view word, const Friend& about) const;

  FriendList& friendList_;
  kivo::Layout layout_;
  kivo::Action player_;
  bool isWait_ = false;
};

}  // namespace rozu
