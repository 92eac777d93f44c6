/*
 * Runs a club match from the opening of the table to the choice of the next screen. The
 * constructor builds the frame with the game in it and connects the game's events to the panels
 * and to the methods here. `turn` first clears the table through `stopTurn`, then starts the clock
 * and, on the player's own turn, opens the way to the controls. A win or a loss goes through
 * `leave` and `handOver`, while a match that neither won goes through `toLobby`.
 * `frame_.controls.playing` is the shared state that says whether the player may shoot.
 */
#include "game/screens/clubs/match/match_screen.h"

#include <fmt/format.h>

#include "engine/framework/transition.h"
#include "engine/ui/ui.h"
#include "engine/ui/widgets/button.h"
#include "game/client/client.h"
#include "game/client/rate_us.h"
#include "game/dialogs/dialogs.h"
#include "game/dialogs/tips.h"
#include "game/net/network.h"
#include "game/screens/ingame/match_band/scoreboard.h"
#include "game/shell/configurations.h"
#include "game/shell/routes/friends.h"
#include "game/shell/sounds.h"
#include "game/table/club/pool8.h"

namespace rozu {
namespace {

using kivo::Node;
using kivo::transition::change;
using protocol::kOpponent;
using protocol::kThisPlayer;

constexpr double kLockedBrightness = 0.3;
constexpr base::Seconds kHeadAreaFadeIn = 0.7;
constexpr base::Seconds kHeadAreaFadeOut = 0.8;
constexpr double kHeadAreaRestingAlpha = 0.3;

// Tables are numbered one above the clubs: club 2 gets table 3, with the music
// "ingame_global_club2".
Ingame::Options frameOfClub(int club) {
  return {.layout = "mode_ingame", .table = club + 1, .music = fmt::format("ingame_global_club{}", club)};
}

}  // namespace

MatchScreen::MatchScreen(Client& client, base::Agent agent, routes::ClubMatch route)
    : client_(client),
      agent_(std::move(agent)),
      match_(std::move(route.match)),
      report_(client, agent_, match_.clubIndex, match_.guided),
      frame_(client, agent_, frameOfClub(match_.clubIndex)),
      game_(frame_.newGame<Pool8>(frame_.rtAgent_game)),
      racks_(frame_.rtAgent_UI, frame_.layout, game_),
      clock_(client, frame_.rtAgent_game, frame_.layout),
      calls_(client.ui, frame_.rtAgent_UI, frame_.layout, game_, protocol::callRuleOf(match_.clubIndex)),
      chat_(client, frame_, report_),
      chalks_(client, agent_, frame_, game_, report_),
      bubbles_(client, agent_, frame_.layout, match_.guided),
      rail_(client, frame_.rtAgent_game, frame_.layout) {
  // A prize of 0 means that the route brought none, so the club's configured one is used. This has
  // to come before `fillScoreboard`, which gets `match_` to fill the band from.
  if (match_.prizepool == 0) match_.prizepool = client_.configs.club().at(match_.clubIndex).prizepool;
  if (match_.withfriend) client_.rateUs.check(RateUs::Rule::FriendMatch);
  fillScoreboard(client_, agent_, frame_.layout, match_);
  fitMatchLayout(frame_.layout, client_.screenMode);

  frame_.addControls();
  addButtons();
  listenToTable();
  listenToMatch();
  // The listeners are in place by now, so an event raised while the game starts is not missed.
  game_.startGame(match_);
  frame_.fadeIn();
}

void MatchScreen::addButtons() {
  SettingsMenu& menu = frame_.addSettingsMenu({.quitDialog = DialogId::LeaveMatch, .onLeave = [this] { giveUp(); }});
  menu.opening.add([this] { report_.event("Touch Setting Button"); });
  menu.quitting.add([this] { report_.event("Touch Leave Game Button"); });

  // The returned value decides whether the press is accepted. A refused press is not reported.
  frame_.addSpinButton([this] {
    const bool allowed = frame_.controls.playing && game_.acceptsAim();
    if (allowed) report_.event("Touch Cue Ball Button");
    return allowed;
  });
  frame_.layout.on("bt_infoplayer0", [this] { openProfile(kThisPlayer); });
  frame_.layout.on("bt_infoplayer1", [this] { openProfile(kOpponent); });
}

void MatchScreen::listenToTable() {
  TableEvents& ev = game_.ev;
  ev.lock.add([this] { showControls(false); });
  // The end of a lock does not hand over the turn: the controls come back if `playing` is still
  // set, and stay dimmed while the opponent shoots.
  ev.play.add([this] { showControls(frame_.controls.playing); });
  ev.freeBall.add([this] { frame_.ballInHand.attach(game_); });
  ev.inHole.add([this](int number) { rail_.inHole(number); });
  ev.win.add([this] { win(); });
  ev.lose.add([this] { leave(false); });

  // The spin is for one shot, so the dot goes back to its default place after the hit.
  frame_.controls.hit.add([this](double) { frame_.controls.disc.setDot({}); });
  frame_.ballInHand.pickedUp.add([this] { highlightHeadArea(); });
  frame_.ballInHand.dropped.add([this] { frame_.layout.hide("layer_select_ball"); });
  clock_.expired.add([this] { timeOut(); });
}

void MatchScreen::listenToMatch() {
  MatchEvents& ev = game_.matchEv;
  ev.turn.add([this](int player, std::optional<base::Seconds> time) { turn(player, time); });
  ev.select.add([this](int group) { select(group); });
  ev.updateColor.add([this] { racks_.redraw(); });
  ev.clearSelectHole.add([this] { stopTurn(); });
  ev.otherSpin.add([this](kivo::Vec2 dot) { showOpponentsSpin(dot); });
  ev.useSkill.add([this](int id) { chalks_.useSkill(id); });
  ev.talk.add([this](int id) { chat_.talk(id, kOpponent); });
  ev.gameTip.add([this](int id) { gameTip(id); });
  ev.gameLockTip.add([this](int id, Callback callback) { gameLockTip(id, std::move(callback)); });
  ev.offline.add([this] { offline(); });
  ev.stakesReturned.add([this] { toLobby(); });
  ev.unreachable.add([this] { toLobby(); });
  ev.connecting.add([this] { showConnecting(); });
  // The callback is kept for `handOver`, which runs it in place of loading a screen. Giving up
  // here asks for no reply, unlike `giveUp`.
  ev.leaveGame.add([this](Callback callback) {
    leaveCallback_ = std::move(callback);
    client_.network.play.give_up();
  });
}

// A turn

void MatchScreen::turn(int player, std::optional<base::Seconds> time) {
  // What the last turn left must go first: `stopTurn` also stops the clock and clears the calls,
  // so running it later would undo the start of this turn.
  stopTurn();
  frame_.panels.cancel_resuming();
  bubbles_.onTurn(player);
  showShooter(frame_.layout, player);
  clock_.start(player, time);
  // The controls wait for the callback of `openSelectHole`, so the player cannot shoot before the
  // call is dealt with. On the opponent's turn they stay off, as `stopTurn` left them.
  if (player == kThisPlayer) calls_.openSelectHole([this] { setPlaying(true); });
}

// Puts away everything that belongs to a turn. It runs before each new turn and again on the ways
// out, twice in a row after a win, so every step must bear being repeated.
void MatchScreen::stopTurn() {
  setPlaying(false);
  clock_.stop();
  calls_.clearSelectHole();
  opponentsSpin_.remove();
  frame_.ballInHand.detach();
  game_.hands().hideBigBall();
  frame_.layout.hide("layer_select_ball");
}

// The clock here only shows the time: the server may have heard a shot that has not reached this table, or stand still
// itself. Its own ruling tells of the time-out (`gameTip`).
void MatchScreen::timeOut() {
  setPlaying(false);
  // The player may not shoot, so neither the cue nor the aim stays on the table.
  game_.hideSubline();
  // A call that is confirmed now must not bring the controls back.
  calls_.clearSelectHole();
}

// `playing` is the lasting right to shoot, while `showControls` changes just the look and the
// buttons. That is why the table's lock event can dim the controls without ending the turn.
void MatchScreen::setPlaying(bool playing) {
  frame_.controls.playing = playing;
  showControls(playing);
}

void MatchScreen::showControls(bool shown) {
  const kivo::Layout& layout = frame_.layout;
  frame_.controls.slider.layer().setVisible(shown);
  layout.get<kivo::Button>("bt_skill").setEnabled(shown);
  layout.get<kivo::Button>("bt_mainball").setEnabled(shown);
  layout.node("img_mainballred").setBrightness(shown ? 1 : kLockedBrightness);
}

// Just for the shot where `isStartTimeShoot` holds. The area fades in from 0 to 1 over 0.7 s, then
// settles from 1 to 0.3 over 0.8 s and stays there until the ball is dropped or the turn stops.
void MatchScreen::highlightHeadArea() {
  if (!game_.isStartTimeShoot()) return;
  const Node area = frame_.layout.node("layer_select_ball").setAlpha(0).show();
  headAreaFade_ = change(agent_, area, kHeadAreaFadeIn, &Node::setAlpha, 0, 1, [this, area] {
    headAreaFade_ = change(agent_, area, kHeadAreaFadeOut, &Node::setAlpha, 1, kHeadAreaRestingAlpha);
  });
}

void MatchScreen::showOpponentsSpin(kivo::Vec2 dot) {
  const SpinDisc disc = frame_.controls.disc;
  opponentsSpin_ = agent_.child();
  // The disc is hidden by the end of this agent, so the timeout below and `stopTurn` both put it
  // away by removing the agent.
  opponentsSpin_.onDestroy([disc] { disc.hide(); });
  disc.show();
  // The dot slides for one `moveSublineTimeOut` and rests for another before the disc goes.
  // Halfway through a slide from (0, 0) to (4, 2) it stands at (2, 1).
  kivo::transition::timePeriod(opponentsSpin_, moveSublineTimeOut,
                               [disc, from = disc.dot(), dot](double t) { disc.setDot(from + (dot - from) * t); });
  opponentsSpin_.setTimeout(2 * moveSublineTimeOut, [this] { opponentsSpin_.remove(); });
}

void MatchScreen::select(int group) {
  client_.tips.show(group == protocol::kSolids ? TipId::Solids : TipId::Stripes);
  bubbles_.onGroup(group);
}

void MatchScreen::gameTip(int id) {
  const auto tip = static_cast<TipId>(id);
  // The server rules a time-out with this foul, or on the break by handing the break over, which nothing else does.
  if (tip == TipId::TimeoutStroke || tip == TipId::SELF_START || tip == TipId::OTHER_START) {
    client_.tips.show(TipId::Timeout);
    report_.event("Timeout Shot", std::to_string(static_cast<int>(TipId::Timeout)));
  }
  // `TimeoutStroke` adds its own tip to the time-out tip just while the player still has the
  // controls. Both start tips follow the time-out tip in any case, and other ids show alone.
  if (tip != TipId::TimeoutStroke || frame_.controls.playing) client_.tips.show(tip);
}

// The frame is locked when the tip begins and unlocked when it ends, before the game's callback
// runs. The callback may be empty.
void MatchScreen::gameLockTip(int id, Callback callback) {
  const auto ended = [this, callback = std::move(callback)] {
    frame_.unlock();
    if (callback) callback();
  };
  client_.tips.show(static_cast<TipId>(id),
                    {.pre = agent_.guard([this] { frame_.lock(); }), .callback = agent_.guard(ended)});
}

// Shown again as long as the wait lasts, however long the link takes to come back.
void MatchScreen::showConnecting() {
  // The flag keeps a second request from starting another chain of tips. It is cleared before the
  // repeat below, which would otherwise return at once.
  if (std::exchange(connectingShown_, true)) return;
  client_.tips.show(TipId::Connecting, {.callback = agent_.guard([this] {
                      connectingShown_ = false;
                      if (game_.isAwaitingServer()) showConnecting();
                    })});
}

void MatchScreen::openProfile(int player) {
  if (!frame_.panels.check_resuming()) return;
  report_.profileOpened(player);
  frame_.lock();

  routes::PlayerCard card;
  // For the player's own card both fields keep their defaults; just the opponent's card carries a
  // player and a club.
  if (player == kOpponent) {
    card.player = match_.enemy;
    card.clubIndex = match_.clubIndex;
  }
  card.onClose = agent_.guard([this] {
    frame_.unlock();
    report_.tableShown();
  });
  client_.navigator.open(agent_, std::move(card));
}

// The end

void MatchScreen::giveUp() {
  client_.network.play.give_up(agent_.guard([this](const protocol::Reply& reply) {
    // Success needs nothing here and leaves the frame locked. An error unlocks it so that play can
    // go on.
    if (reply.err) frame_.unlock();
  }));
}

void MatchScreen::offline() {
  stopTurn();
  frame_.lock();
  client_.dialogs.open({.id = DialogId::MatchEnded, .ok = [this] {
                          // The match counts as lost at this table once the player has confirmed
                          // the dialog, not when the link drops.
                          game_.lose();
                          frame_.unlock();
                        }});
}

// Neither won: the refreshed record shows the stake back, or what the server holds, in the club lobby.
void MatchScreen::toLobby() {
  stopTurn();
  frame_.lock();
  client_.sounds.playMusic("pool_main_menu");
  report_.finished(std::nullopt, match_.enemy.isAI);
  client_.network.user.get_info({}, true, agent_.guard([this](std::optional<int>) {
    frame_.leave();
    client_.navigator.load(routes::ClubLobby{.clubIndex = match_.clubIndex, .noAction = true});
  }));
}

void MatchScreen::win() {
  stopTurn();
  frame_.panels.cancel_resuming();
  frame_.lock();
  client_.sounds.playSound("schoolingame_result_boom");
  client_.ui.effect("ani/effect/winlose/winlose", agent_).playOnce("win", [this] {
    // The zero timeout moves the leaving out of the effect's own callback, which can then return
    // first.
    agent_.setTimeout(0, [this] { leave(true); });
  });
}

void MatchScreen::leave(bool isWiner) {
  stopTurn();
  match_.isWiner = isWiner;
  client_.sounds.playMusic("pool_main_menu");
  report_.finished(isWiner, match_.enemy.isAI);
  // This answers without a level when the refresh fails, so the player always gets away from the table.
  client_.network.user.get_info({}, true, agent_.guard([this](std::optional<int> level) { handOver(level); }));
}

// `levelup` is set before `match_` is copied into a route, so the next screen gets the complete
// result. A waiting callback goes first, then the level-up screen for a new level or a pending
// achievement tip, and otherwise matchmaking with the finished match.
void MatchScreen::handOver(std::optional<int> newLevel) {
  frame_.leave();
  match_.levelup = newLevel;
  if (leaveCallback_) {
    leaveCallback_();
  } else if (newLevel || !client_.userinfo.achTip.empty()) {
    client_.navigator.load(routes::LevelUp{match_});
  } else {
    routes::Matchmaking result;
    result.clubIndex = match_.clubIndex;
    result.raduzu = match_.raduzu;
    result.finished = match_;
    client_.navigator.load(std::move(result));
  }
}

}  // namespace rozu
