#pragma once

#include <functional>
#include <optional>

#include "game/client/purchases/shop_tip.h"
#include "game/screens/endless/life_row.h"
#include "game/screens/endless/run/rank_banner.h"
#include "game/screens/endless/run/score_board.h"
#include "game/screens/ingame/ingame.h"
#include "game/shell/routes/endless.h"
#include "game/table/endless/pool_endless.h"

namespace rozu {

/// One endless run, from its countdown to its result.
class EndlessScreen {
 public:
  EndlessScreen(Client& client, base::Agent agent, routes::EndlessRun route);

 private:
  void fitToView() const;
  void bindButtons();
  void listenToGame();
  void ins();
  void explain(std::function<void()> then);
  void followFriends();
  void countDown();

  void offerRefresh();
  void offerRevive(int number);
  /// Sells entry `number`, from 1, of the catalogue's endless list, and releases the lock that the caller took.
  void offer(QuickBuy kind, int number, std::function<void()> bought, std::function<void()> declined);

  void lose();
  void losetoLeave();
  [[nodiscard]] bool settleRank() const;
  template <class Route>
  void leave(Route next);

  Client& client_;
  base::Agent agent_;
  Ingame frame_;
  PoolEndless& game_;
  ScoreBoard board_;
  LifeRow lives_;
  /// Only for a player who has a place among Facebook friends.
  std::optional<RankBanner> rankup_;
  bool refreshOffered_ = false;
};

}  // namespace rozu
