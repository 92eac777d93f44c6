/*
 * Compares the running estimate with the friend one place above and shows a "Close" or "Beyond"
 * banner. me.rank in the shared friend list records how far the player has climbed, and it moves
 * only when a "Beyond" animation has ended.
 */
#include "game/screens/endless/run/rank_banner.h"

#include <utility>

#include <fmt/format.h>

namespace rozu {
namespace {

/// A friend who leads by less than this is close.
constexpr int kCloseLead = 1000;
constexpr double kTextWidth = 270;

}  // namespace

RankBanner::RankBanner(FriendList& friendList, kivo::Layout layout)
    : friendList_(friendList),
      layout_(std::move(layout)),
      player_(layout_.player("data/action/tip", {{"layer_3", "layer_rank"}})) {
  friendList_.me.rank = friendList_.me.rankPoint->index;
}

void RankBanner::challengeWithFriend(int estimate) {
  const int placeAbove = friendList_.me.rank.value_or(1) - 1;
  if (placeAbove < 1 || placeAbove > std::ssize(friendList_.installed)) return;

  const FriendPtr& above = friendList_.installed[static_cast<std::size_t>(placeAbove - 1)];
  // A tie counts as passed here, unlike in placeReached. From place 4, with 3000, 2000 and 1500
  // above and an estimate of 2100, the player passes 1500, then 2000, and is then "Close" to 3000.
  if (above->score <= estimate) {
    rankupFriend(above, [this, placeAbove, estimate] {
      friendList_.me.rank = placeAbove;
      challengeWithFriend(estimate);
    });
  } else if (above->score - estimate < kCloseLead) {
    isWait_ = true;
    write("Close", *above);
    player_.playAction("mode31");
  }
}

void RankBanner::rankupFriend(const FriendPtr& passed, std::function<void()> then) {
  // A standing "Close" banner goes down first. clearRankTip resets the flag before it calls back,
  // so the second call goes straight on.
  if (isWait_) return clearRankTip([this, passed, then = std::move(then)] { rankupFriend(passed, then); });
  write("Beyond", *passed);
  player_.playAction("mode30", std::move(then));
}

void RankBanner::clearRankTip(std::function<void()> then) {
  if (std::exchange(isWait_, false)) player_.playAction("mode32", std::move(then));
}

void RankBanner::write(std::string_view word, const Friend& about) const {
  layout_.write("txt_tip", fmt::format("{} {}", word, about.name.value_or("")), "mid").fit(kTextWidth);
}

}  // namespace rozu
