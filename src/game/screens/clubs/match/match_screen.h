/*
 * Holds the state of a club match on screen and the parts that show it. The private methods are
 * handlers for the events of the game, the clock and the buttons, which the constructor connects.
 * Those connections hold `this`, and the parts share references to the frame, the game and the
 * report, so the order of the members matters.
 */
#pragma once

#include <functional>
#include <optional>

#include "game/screens/clubs/match/calls.h"
#include "game/screens/clubs/match/chalk_panel.h"
#include "game/screens/clubs/match/first_game_bubbles.h"
#include "game/screens/clubs/match/match_report.h"
#include "game/screens/clubs/match/quick_chat.h"
#include "game/screens/clubs/match/racks.h"
#include "game/screens/clubs/match/rail.h"
#include "game/screens/ingame/ingame.h"
#include "game/screens/ingame/match_band/turn_clock.h"
#include "game/shell/routes/clubs.h"

namespace rozu {

class Pool8;

/// The table of a club match: it switches the controls with the turns, and leads on to the level-up or the rematch.
class MatchScreen {
 public:
  MatchScreen(Client& client, base::Agent agent, routes::ClubMatch route);

 private:
  using Callback = std::function<void()>;

  void addButtons();
  void listenToTable();
  void listenToMatch();

  void turn(int player, std::optional<base::Seconds> time);
  void timeOut();
  void setPlaying(bool playing);
  void showControls(bool shown);
  void highlightHeadArea();
  void showOpponentsSpin(kivo::Vec2 dot);
  void select(int group);
  void gameTip(int id);
  void gameLockTip(int id, Callback callback);
  void openProfile(int player);

  void giveUp();
  void offline();
  void toLobby();
  void showConnecting();
  void stopTurn();
  void win();
  void leave(bool isWiner);
  void handOver(std::optional<int> newLevel);

  Client& client_;
  base::Agent agent_;
  // Members are built in this order, whatever the constructor's list says: `report_` and `frame_`
  // read the match, `game_` comes out of `frame_`, and the parts below it use all three.
  ClubMatchData match_;
  MatchReport report_;
  Ingame frame_;
  Pool8& game_;

  Racks racks_;
  TurnClock clock_;
  Calls calls_;
  QuickChat chat_;
  ChalkPanel chalks_;
  FirstGameBubbles bubbles_;
  Rail rail_;

  // Holds whichever of the two fades is running, as the second is stored here when the first ends.
  base::ScopedConnection headAreaFade_;
  base::ScopedAgent opponentsSpin_;
  /// Takes the place of the next screen.
  Callback leaveCallback_;
  // True from the showing of the connecting tip until its callback.
  bool connectingShown_ = false;
};

}  // namespace rozu
