#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/signal.h"
#include "game/net/move_queue.h"
#include "game/net/requests/context.h"
#include "game/net/requests/play.h"
#include "game/net/requests/user.h"
#include "protocol/config/rewards.h"

namespace rozu {

/// Acts on everything that the server sends unasked. A push that cannot be used is logged and dropped.
class Pushes {
 public:
  Pushes(base::Agent agent, const RequestContext& context, UserRequests& user, PlayRequests& play, MoveQueue& moves);
  Pushes(const Pushes&) = delete;
  Pushes& operator=(const Pushes&) = delete;

  /// For each rematch push since the last call, in order, an action that fires its signal again.
  std::vector<std::function<void()>> getReapplyList();

  /// Offers a friend's challenge that came by notification. Turning it down tells nobody.
  void offerNotifiedChallenge(const std::string& userid, int clubId);

  /// What a taken challenge asks of whoever holds the player for a club match that has no table yet.
  struct Release {
    /// To be called once the player is free. It goes at once if no listener `hold`s.
    std::function<void()> then;
    bool held = false;
  };
  /// Fires as a challenge is taken outside a match. A search, a held request for a match, or a match granted and not
  /// yet at its table sets `held`, and calls `then` once it has let the player go.
  base::Signal<Release&> letGoForChallenge;

  /// The opponent has declined the rematch, or left.
  base::Signal<> onCancelReplay;
  /// The opponent asks for a rematch.
  base::Signal<> onOtherReplay;
  /// Any achievement has been earned.
  base::Signal<int> onAchievement;
  /// An achievement that deserves a dialog has been earned outside a match.
  base::Signal<const protocol::Achievement&> updateAchievement;

 private:
  /// The two rounds of a friend challenge differ only in this.
  struct Challenge {
    std::string userid;
    int clubId = 1;
    ChallengeBanner banner = ChallengeBanner::Invited;
    std::function<void(PlayRequests::OnMatch)> accept;
    std::function<void()> reject;
  };

  /// Registers `handle` for pushes that fit no worse than `worst`.
  template <class Push>
  void on(protocol::Fit worst, std::function<void(const Push&)> handle);
  void listenToMatches();
  void listenToChallenges();
  void rematchPushed(base::Signal<>& signal);
  void offer(const Challenge& challenge);
  void takeUp(const Challenge& challenge, const protocol::PlayerRecord& challenger);
  void earn(int achievementId);

  base::Agent agent_;
  const RequestContext& context_;
  UserRequests& user_;
  PlayRequests& play_;
  MoveQueue& moves_;
  std::vector<std::function<void()>> reapplyList_;
};

}  // namespace rozu
