/*
 * Runs one attempt at a lesson, from building the table to opening the grade. The order of the
 * members matters: `lesson_` refers into `course_`, and `game_`, made by `frame_`, is needed by
 * the marks and pocket effects. During play each turn refreshes the tip, the marks and the replay
 * button. A win and a loss both end in `finish`, which records the result and opens the grade,
 * whose callbacks lead back to `goTo`. Whatever opens over the table locks the frame first and
 * gets a callback to unlock it.
 */
#include "game/screens/lessons/lesson_screen.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/framework/engine.h"
#include "engine/ui/widgets/button.h"
#include "game/client/client.h"
#include "game/client/edge_shift.h"
#include "game/client/purchases/shop_tip.h"
#include "game/dialogs/faces.h"
#include "game/dialogs/tips.h"
#include "game/net/network.h"
#include "game/services/analytics.h"
#include "game/shell/configurations.h"
#include "game/shell/debug_switches.h"
#include "game/shell/mode_state.h"
#include "game/shell/record.h"
#include "game/shell/routes/dev.h"
#include "game/shell/routes/lobby.h"
#include "game/shell/screen_mode.h"
#include "game/table/rules/playable_level.h"

namespace rozu {
namespace {

constexpr int kExplainerStep = 2;
constexpr base::Seconds kGradeDelay = 1;

// The returned reference points into `course`, which must outlive it. Throwing here, while the
// members are being built, stops a missing lesson before any frame or game is made.
const LessonRow& rowOf(const Course& course, routes::Lesson route) {
  if (const LessonRow* row = course.find(route.packageid, route.levelid)) return *row;
  throw std::out_of_range(fmt::format("there is no lesson {}_{}", route.packageid, route.levelid));
}

}  // namespace

LessonScreen::LessonScreen(Client& client, base::Agent agent, routes::Lesson route)
    : client_(client),
      agent_(std::move(agent)),
      course_(client.engine.files()),
      lesson_(rowOf(course_, route)),
      frame_(client, agent_, {.layout = "mode_ingameschool", .music = "pool_school_level"}),
      game_(frame_.newGame<PoolChallenge>(
          frame_.rtAgent_game, playableLevel(loadLesson(client.engine.files(), route.packageid, route.levelid),
                                             schoolLevelUri(route.packageid, route.levelid)))),
      marks_(client.ui, frame_.layout, game_),
      pocketEffects_(client, frame_.layout, game_) {
  client_.analytics.setScreen("Master In Game Screen");
  report("Open Level");
  // The list reopens at this position after the lesson.
  client_.modeState.schoolPos.titleid = lesson_.packageid;
  client_.modeState.schoolPos.levelid = lesson_.levelid;

  dress();
  frame_.addControls();
  frame_.switchControlsWithGame();
  bindButtons();
  // Each hit puts the spin dot back to its default and bars the demonstration until the next turn
  // clears the flag.
  agent_.listen(frame_.controls.hit, [this](double) {
    frame_.controls.disc.setDot({});
    setHitting(true);
  });
  agent_.listen(game_.ev.turn, [this](int) { onTurn(); });
  agent_.listen(game_.ev.win, [this] { finish(true); });
  agent_.listen(game_.ev.lose, [this] { finish(false); });
  // Started after the listeners are in place, so that no turn or verdict goes unheard.
  game_.startGame();

  frame_.rtAgent_UI.setTimeout(0, [this] {
    frame_.unlock();
    // `explain` takes a lock of its own, which the tutor's unlocker gives back.
    if (!client_.network.guide.isGuideCompleted(kExplainerStep)) explain();
  });
}

void LessonScreen::dress() {
  const kivo::Layout& layout = frame_.layout;
  const LessonTexts& texts = course_.texts(lesson_);
  layout.write("txt_titlename", texts.txt_titlename, "mid20white");
  layout.write("txt_levelname", texts.txt_levelname, "mid18white");
  client_.faces.newFace(agent_, layout.node("img_face"), client_.userinfo);

  const ScreenMode& mode = client_.screenMode;
  shiftToEdges(layout, {mode.widthModify, 0},
               {{"layer_menu", -1.2}, {"layer_mainframe_face", -0.6}, {"layer_arrows", 0.6}, {"layer_spin", 1.2}});
  shiftToEdges(layout, {0, mode.heightModify}, {{"layer_mainframe", -1}});
  frame_.controls.slider.layer().move({0, mode.heightModify});
}

void LessonScreen::bindButtons() {
  frame_.addSettingsMenu({.onLeave = [this] { goTo(nullptr); }});
  // The current step is looked up each time the predicate is asked, so the answer follows the
  // game. A hit without a judge step leaves the spin free.
  frame_.addSpinButton([this] {
    const JudgeStep* step = game_.gamecfg().judgeStep(game_.rule().hit());
    return step == nullptr || !step->locksSpin();
  });
  // Buttons bound through this helper act only when `check_resuming` allows it; the test is made
  // at each tap, not at binding.
  const auto on = [this](std::string_view selector, auto action) {
    frame_.layout.on(selector, [this, action] {
      if (frame_.panels.check_resuming()) action();
    });
  };
  on("btt_guide", [this] { explain(); });
  on("btt_skill", [this] { goTo(&lesson_); });
  on("btt_replay", [this] { demonstrate(); });
}

void LessonScreen::onTurn() {
  setHitting(false);
  const int step = game_.rule().hit();
  const std::vector<std::string>& tips = course_.texts(lesson_).steptips;
  // Steps count from 1 and tips from 0, so step 1 reads `tips[0]`. Past the last tip an empty text
  // is written, which wipes the previous step's tip.
  frame_.layout.write("txt_step_tips", step <= std::ssize(tips) ? tips[static_cast<std::size_t>(step - 1)] : "",
                      "mid18white");
  marks_.show(game_.gamecfg().judgeStep(step));
}

// The flag is what `demonstrate` checks; the button is kept in step with it.
void LessonScreen::setHitting(bool hitting) {
  isHitting_ = hitting;
  frame_.layout.get<kivo::Button>("bt_replay").setEnabled(!hitting);
}

void LessonScreen::explain() {
  const auto showTable = [this](bool shown) {
    frame_.controls.slider.layer().setAlpha(shown ? 1 : 0);
    for (const char* name : {"layer_effect", "layer_pockets", "gameStage"}) frame_.layout.show(name, shown);
  };
  showTable(false);
  // Noted as completed on opening, not at the end, so the constructor's check will not bring it up
  // again even if the tutor is left early.
  client_.network.guide.setGuideCompleted(kExplainerStep);
  frame_.lock();
  client_.navigator.open(agent_, routes::Tutor{.mode = routes::Tutor::Mode::LessonExplainer,
                                               .onDone = [showTable] { showTable(true); },
                                               .unlocker = unlocker()});
}

void LessonScreen::demonstrate() {
  // Tested before the lock below: returning after it would leave the frame locked with nothing to
  // unlock it.
  if (isHitting_) return;
  report("Watch Video");
  frame_.lock();

  const auto& forSale = client_.configs.shop().video;
  const UserInfo& userinfo = client_.userinfo;
  // The video has to be bought only if it is on sale, not yet owned, and the lesson is short of
  // its full stars. A lesson with all its stars shows its solution free of charge.
  if (forSale.contains(lesson_.id) && !userinfo.video.contains(lesson_.id) &&
      userinfo.starsOf(lesson_.id) < protocol::SchoolConfig::kStarsPerLesson) {
    // The first call locked the frame before the purchase, and calling `demonstrate` again takes a
    // second lock. The unlock here answers the first; the unlocker handed to the demonstration
    // answers the second.
    const auto bought = [this] {
      demonstrate();
      frame_.unlock();
    };
    return buyNow(client_, QuickBuy::Video, agent_, forSale.at(lesson_.id), bought, unlocker());
  }

  if (client_.debugcfg.forVideo) {
    client_.navigator.open(agent_, routes::StagedDemo{lesson_.packageid, lesson_.levelid, unlocker()});
    return;
  }
  client_.navigator.open(
      agent_, routes::Demonstration{.pack = lesson_.packageid, .level = lesson_.levelid, .onClose = unlocker()});
}

void LessonScreen::finish(bool won) {
  frame_.lock();
  client_.tips.show(won ? TipId::SELF_WIN : TipId::SELF_LOSE);
  // Graded before `unlock` is called, so the star total rests on what the player held before this
  // attempt.
  routes::LessonGrade result = grade(won);
  client_.record.saveSchool(lesson_.id, {result.balldate.potted, result.balldate.inside});
  // The counts are saved for a loss as well, but only a win is reported to the network.
  if (won) client_.network.school.unlock(lesson_.id, result.star);

  result.restart = [this] { goTo(&lesson_); };
  // Quitting passes false and so ends at the list, for which null stands; NEXT goes to the lesson
  // that the course puts after this one.
  result.onClose = [this](bool next) { goTo(next ? course_.after(lesson_) : nullptr); };
  // The result is copied into the timer, since the local is gone by the time the grade opens.
  agent_.setTimeout(kGradeDelay, [this, result] {
    frame_.panels.cancel_resuming();
    client_.navigator.open(agent_, result);
  });
}

routes::LessonGrade LessonScreen::grade(bool won) const {
  const LevelTable& level = game_.gamecfg();
  const JudgeCounts& counts = game_.rule().counts();
  const base::Seconds seconds = game_.agent().time();
  // Looks only within the same pack. When there is no such row the stars needed are 0, which any
  // win satisfies in the grade overlay.
  const LessonRow* next = course_.find(lesson_.packageid, lesson_.levelid + 1);
  const UserInfo& userinfo = client_.userinfo;
  // The seconds shown are rounded up, 12.1 becoming 13, while the stars are judged on the exact
  // time. `inside` counts either of two things, chosen by the first entry of the judge map. This
  // lesson's old stars are taken off the total because the overlay adds the new ones: 20 in all
  // with 2 from here gives 18.
  return {
      .pack = lesson_.packageid,
      .level = lesson_.levelid,
      .isWin = won,
      .balldate = {.potted = counts.start_inballcount,
                   .balls = level.requiredBalls(),
                   .inside = level.judge_map.at(0).kball ? counts.kballCount : counts.star_inPoscount,
                   .circles = static_cast<int>(level.judge_map.size()),
                   .seconds = static_cast<int>(std::ceil(seconds)),
                   .timeLimit = static_cast<int>(level.time)},
      .star = won ? starsEarned(level, counts, seconds) : 0,
      .totalStar = client_.network.school.getSchoolstar(userinfo.schoolstar).total - userinfo.starsOf(lesson_.id),
      .lockcfg = next != nullptr ? next->starsNeeded() : 0,
  };
}

/// Null stands for the list.
void LessonScreen::goTo(const LessonRow* lesson) {
  frame_.lock();
  // The lesson is loaded once just to see that it can be read, before this screen is given up for
  // it.
  const bool unreadable =
      lesson != nullptr && !loadLesson(client_.engine.files(), lesson->packageid, lesson->levelid).has_value();
  if (lesson != nullptr && !unreadable) {
    return client_.navigator.load(routes::Lesson{lesson->packageid, lesson->levelid});
  }
  // Reached only on the way to the list; a replay or a next lesson has returned above without
  // these two calls.
  client_.network.user.get_info({}, true);
  client_.network.school.over();
  if (unreadable) {
    // The list reopens at the lesson asked for, as it would have after that lesson's own screen.
    client_.modeState.schoolPos.titleid = lesson->packageid;
    client_.modeState.schoolPos.levelid = lesson->levelid;
  }
  client_.navigator.load(routes::LessonList{.ingameschool_flag = true});
  // Told over the list: a new screen takes every stage off the display, a tip's too.
  if (unreadable) tellUnplayable(client_);
}

void LessonScreen::report(std::string_view action) const {
  client_.analytics.sendEvent("Mastery", action, fmt::format("Pack{}level{}", lesson_.packageid, lesson_.levelid));
}

// The callback holds a bare `this`, so it must not be run after the screen is gone.
routes::Callback LessonScreen::unlocker() {
  return [this] { frame_.unlock(); };
}

}  // namespace rozu
