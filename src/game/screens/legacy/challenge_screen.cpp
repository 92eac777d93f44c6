/*
 * Plays one staged challenge level against a clock and a number of lives, then leads on to the
 * next level or back to the list. The constructor resolves the route to a place in the level list,
 * builds the game from it, connects the events and starts the game before the clock. A win or a
 * loss ends in showResult, whose panel gets callbacks to restart, go on or leave. A replay or a
 * next level first asks the server for energy, while a restart after a loss does not. Either way
 * the level is loaded as a new route.
 */
#include "game/screens/legacy/challenge_screen.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/framework/engine.h"
#include "game/client/client.h"
#include "game/client/edge_shift.h"
#include "game/dialogs/dialogs.h"
#include "game/dialogs/faces.h"
#include "game/dialogs/tips.h"
#include "game/net/network.h"
#include "game/screens/endless/challenge_table_fit.h"
#include "game/screens/endless/energy_hearts.h"
#include "game/screens/legacy/show_tip.h"
#include "game/shell/routes/lessons.h"
#include "game/shell/screen_mode.h"
#include "game/shell/sounds.h"
#include "game/table/rules/legacy_levels.h"

namespace rozu {
namespace {

constexpr int kRandomRack = 0;
/// A clock of an hour or more never runs out.
constexpr double kLongestClock = 3600;
/// The room of the level's tip in the bar above the table.
constexpr kivo::Size kTipRoom{164, 84};

ChallengePlace placeOf(const ChallengeLevels& levels, const routes::StagedChallenge& route) {
  // The list index counts only if its row is a level with the route's own level and pack numbers.
  // Otherwise those two numbers are looked up, and the place found brings its own index. If that
  // fails too, the exception leaves the constructor before any game is built.
  const ChallengeRow* row = levels.row(route.listindex);
  if (row != nullptr && row->isLevel() && row->levelid == route.levelid &&
      levels.packOf(route.listindex) == route.packageid) {
    return levels.placeOf(route.listindex);
  }
  if (auto found = levels.find(route.packageid, route.levelid)) return *found;
  throw std::out_of_range(fmt::format("there is no staged challenge {}_{}", route.packageid, route.levelid));
}

routes::StagedChallenge routeTo(const ChallengePlace& place) {
  return {.packageid = place.packageid,
          .levelid = place.levelid,
          .id = place.id,
          .listindex = place.listindex,
          .replay = true};
}

}  // namespace

ChallengeScreen::ChallengeScreen(Client& client, base::Agent agent, routes::StagedChallenge route)
    : client_(client),
      agent_(std::move(agent)),
      levels_(client.engine.files()),
      place_(placeOf(levels_, route)),
      frame_(client, agent_, {.layout = "mode_ingamechallenge", .cue = Ingame::CueShown::OwnIfHere}),
      game_(frame_.newGame<PoolChallenge>(
          frame_.rtAgent_game,
          playableLevel(loadLegacyLevel(client.engine.files(), place_.packageid, place_.levelid, client.random),
                        challengeLevelUri(place_.packageid, place_.levelid)))),
      lives_(client, agent_, frame_.layout, game_.gamecfg().pole) {
  dress();
  frame_.addControls();
  frame_.switchControlsWithGame();
  bindButtons();
  // Each hit puts the dot back to its default, so one stroke's setting does not carry over to the
  // next.
  agent_.listen(frame_.controls.hit, [this](double) { frame_.controls.disc.setDot({}); });
  agent_.listen(game_.ev.life, [this](int lives) { lives_.changeTo(lives); });
  agent_.listen(game_.ev.freeBall, [this] {
    frame_.ballInHand.attach(game_);
    client_.tips.show(TipId::SELF_FREE);
  });
  agent_.listen(game_.ev.win, [this] { win(); });
  agent_.listen(game_.ev.lose, [this] { lose(); });
  // The listeners above must be in place first, or an event fired during the start would be lost.
  game_.startGame();

  // Running out calls the game's lose and not the screen's, so the result is left to the lose
  // event, as with any other loss.
  clock_.emplace(client_.engine, frame_.rtAgent_UI, frame_.layout.node("layer_time"), game_.gamecfg().time,
                 [this] { game_.lose(); });
  clock_->setTime();
  frame_.fadeIn();
  // With no delay this still waits until the constructor has returned.
  frame_.rtAgent_UI.setTimeout(0, [this] {
    clock_->timeCountdownShow();
    showTip();
  });
}

void ChallengeScreen::dress() {
  const kivo::Layout& layout = frame_.layout;
  client_.faces.newFace(agent_, layout.node("img_face"), client_.userinfo);
  // The place was resolved against this same list, so its row is used without a null check.
  const ChallengeRow& row = *levels_.row(place_.listindex);
  layout.write("txt_score", place_.packageid == kRandomRack ? "Random Rack" : row.txt_levelname, "left20white");
  layout.write("txt_scorenum", fmt::format("{}-{}", place_.packageid, place_.levelid), "right");
  for (const char* name : {"img_chips", "layer_arrows"}) layout.hide(name);
  // Without the chip the clock takes the middle of its pill.
  layout.get("layer_time").move({layout.node("img_timeframe").x() - layout.node("layer_time").x(), 0});

  const ScreenMode& mode = client_.screenMode;
  fitChallengeTable(layout, mode, frame_.controls.slider.layer());
  shiftToEdges(layout, {mode.widthModify, 0}, {{"layer_level_tips", 1}});
}

void ChallengeScreen::bindButtons() {
  frame_.addSettingsMenu({.pauses = frame_.rtAgent_game, .onLeave = [this] { leave(); }});
  frame_.addSpinButton();
  frame_.layout.on("btt_talk", [this] {
    if (frame_.panels.check_resuming()) showTip();
  });
  frame_.layout.on("btt_skill", [this] {
    if (frame_.panels.check_resuming()) offerReplay();
  });
}

void ChallengeScreen::showTip() {
  // The random rack has a fixed name and no tip of its own.
  if (place_.packageid == kRandomRack) return;
  frame_.layout.show("level_explain_tip");
  const kivo::FreeText tip =
      frame_.layout.write("level_explain_tip", levels_.row(place_.listindex)->txt_ingametips, "mid20white");
  // A long tip is drawn smaller, its lines wrapped again at the smaller size, until it fits its room.
  for (int tries = 0; tries < 4; ++tries) {
    tip.wrap(kTipRoom.width);
    const double height = tip.shownSize().height;
    if (height <= kTipRoom.height) break;
    // A tip 168 high at scale 1 goes to 84 / 168 = 0.5. Smaller text fits more words on a line, so
    // the next round wraps and measures again. Four rounds are the limit, whatever the height by
    // then.
    tip.setScale(tip.scale().x * kTipRoom.height / height);
  }
}

// Replays

void ChallengeScreen::offerReplay() {
  const auto closePanel = [this] { frame_.panels.cancel_resuming(); };
  client_.dialogs.open({.id = DialogId::ReplayLevel,
                        .ok =
                            [this, closePanel] {
                              closePanel();
                              spendForReplay();
                            },
                        .cancel = closePanel});
}

void ChallengeScreen::spendForReplay() {
  // The guard is needed because this uses `this`, while the reply handler below calls it even when
  // the screen has gone.
  const auto answered = agent_.guard([this](bool granted) {
    if (granted) return client_.navigator.load(routeTo(place_));
    frame_.layout.stage().setTouchEnabled(false);
    frame_.layout.hide("layer_setting");
    frame_.rtAgent_game.pause();
    // Closing the panel undoes both the touch block and the pause, whichever callback does it. The
    // slot empties itself before it calls this, so the undoing happens once.
    frame_.panels.hold([this](const PanelSlot::Callback& closed) {
      frame_.layout.stage().setTouchEnabled(true);
      frame_.rtAgent_game.resume();
      closed();
    });
    const auto closePanel = [this] { frame_.panels.cancel_resuming(); };
    offerEnergy(
        client_, agent_,
        [this, closePanel] {
          // The panel is closed before asking again, so a second refusal starts from a running
          // table and holds the slot anew.
          closePanel();
          spendForReplay();
        },
        closePanel);
  });
  // The server has spent the point by the time it answers, so the record follows even if this screen has gone.
  client_.network.challenge.askEnergy([&userinfo = client_.userinfo, answered](const protocol::Reply& reply) {
    if (reply.ok) spendEnergy(userinfo);
    answered(reply.ok);
  });
}

// The end

void ChallengeScreen::win() {
  client_.tips.show(TipId::SELF_WIN);
  client_.network.challenge.unlock(place_.id);
  // A replay of a won level costs energy, as from the list.
  showResult(
      true, [this] { startLevel(place_, false); }, [this](bool toNext) { toNext ? next() : leave(); });
}

void ChallengeScreen::lose() {
  client_.tips.show(TipId::SELF_LOSE);
  // After a loss the restart passes true and costs nothing. The flag from the panel is ignored,
  // since a lost level leads to no next one.
  showResult(
      false, [this] { startLevel(place_, true); },
      [this](bool) {
        client_.sounds.playSound("pool_andomplay_lose");
        leave();
      });
}

void ChallengeScreen::showResult(bool won, routes::Callback restart, std::function<void(bool next)> onClose) {
  frame_.lock();
  const LevelTable& level = game_.gamecfg();
  int potted = 0;
  // A ball that is no longer live counts as potted: with 6 balls in the level and 2 still live,
  // the result is 4.
  for (int ball = 1; ball <= level.ball_tot_red; ++ball) potted += game_.ball(ball).isLive() ? 0 : 1;
  // A clock of 3600 or more is reported as a limit of 0. The limit drops its fraction and the time
  // used is rounded up, so 41.2 seconds played become 42.
  const int clock = level.time < kLongestClock ? static_cast<int>(level.time) : 0;
  routes::LessonGrade result{.pack = place_.packageid,
                             .level = place_.levelid,
                             .isWin = won,
                             .challenge = true,
                             .balldate = {.potted = potted,
                                          .balls = level.ball_tot_red,
                                          .inside = game_.rule().pole(),
                                          .circles = level.pole,
                                          .seconds = static_cast<int>(std::ceil(game_.agent().time())),
                                          .timeLimit = clock},
                             .restart = std::move(restart),
                             .onClose = std::move(onClose)};
  // An open panel is closed before the result appears, so that its own closing steps still run.
  frame_.panels.cancel_resuming();
  client_.navigator.open(agent_, std::move(result));
}

/// NEXT after a win: the next level of the list, across a chapter, for one energy point.
void ChallengeScreen::next() {
  const std::optional<ChallengePlace> after = levels_.after(place_.listindex);
  // Only the last level of the list has nothing after it, and then the player goes back to the
  // list.
  if (!after) {
    client_.sounds.playSound("pool_andomplay_win");
    return leave();
  }
  startLevel(*after, false);
}

void ChallengeScreen::startLevel(const ChallengePlace& place, bool spendsNothing) {
  if (spendsNothing) return client_.navigator.load(routeTo(place));
  // The whole handler is guarded here, as all of it uses the screen. An answer that comes after
  // the player has left loads nothing.
  client_.network.challenge.askEnergy(agent_.guard([this, place](const protocol::Reply& reply) {
    if (reply.ok) return client_.navigator.load(routeTo(place));
    // Once energy has been obtained, the same request is made again. Declining leaves for the
    // list, because this table is already over.
    offerEnergy(
        client_, agent_, [this, place] { startLevel(place, false); }, [this] { leave(); });
  }));
}

void ChallengeScreen::leave() {
  // The frame is locked first, so no further touch reaches the table while the list loads.
  frame_.lock();
  frame_.leave();
  client_.network.user.get_info({}, true);
  client_.navigator.load(routes::ChallengeList{});
}

}  // namespace rozu
