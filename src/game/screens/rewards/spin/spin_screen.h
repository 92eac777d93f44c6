#pragma once

#include <optional>

#include "game/screens/rewards/spin/board_lights.h"
#include "game/screens/rewards/spin/highlight_run.h"
#include "game/screens/rewards/spin/offer_banner.h"
#include "game/screens/rewards/spin/prize_ring.h"
#include "game/screens/rewards/spin/prizes.h"
#include "game/screens/rewards/spin/winners_ticker.h"
#include "game/shell/routes/rewards.h"

namespace rozu {

class Dialog;

/// The lucky spin: a ticket buys a pull of the lever, and the server picks the cell on which the highlight stops.
class Punchboard {
 public:
  Punchboard(Client& client, base::Agent agent, routes::LuckySpin route);

 private:
  void ready();
  void loadBoard();
  void loadWinners();
  void showTickets() const;

  void pulled();
  void getMore() const;
  void buyTicketPack() const;

  void lotteryProcess();
  void drawAnswered(const std::optional<Win>& win);
  void openPrizeDialog();
  void fillPrizeDialog(const Dialog& dialog) const;
  void share();
  void endDraw();

  Client& client_;
  base::Agent agent_;
  AwardTable awards_;
  kivo::Layout layout_;
  BoardLights lights_;
  PrizeRing ring_;
  OfferBanner offer_;
  WinnersTicker ticker_;
  std::optional<HighlightRun> run_;
  /// From a draw's reply to its end: in the player's record, but not to be given away by the screen.
  std::optional<Win> win_;
};

}  // namespace rozu
