/*
 * Presents the outcome of a lesson or a staged challenge and hands the player's choice back
 * through the route's callbacks. The route carries the figures to show, and its `challenge` flag
 * picks the layout, the target texts and whether there are stars and a grade. Once the background
 * has faded in, the targets, rating and animation follow, and the buttons are bound last. Leaving
 * locks the stage and fades the background out before the opener hears of it.
 */
#include "game/screens/lessons/grade_overlay.h"

#include <array>

#include <fmt/format.h>

#include "engine/framework/engine.h"
#include "engine/framework/sheets/animation.h"
#include "engine/framework/transition.h"
#include "engine/ui/ui.h"
#include "game/client/client.h"
#include "game/client/edge_shift.h"
#include "game/services/analytics.h"
#include "game/services/services.h"
#include "game/shell/screen_mode.h"
#include "game/shell/sounds.h"

namespace rozu {
namespace {

using kivo::Node;
using kivo::transition::change;

constexpr int kAllStars = 3;
constexpr base::Seconds kFadeTime = 0.2;
constexpr double kDimmed = 0.5;
/// The line of the time used is written from its left end, but stands centred under the grade.
constexpr double kFinishTimeX = -120;

std::string timeLine(int seconds) { return fmt::format("{} Seconds to complete levels", seconds); }

/// A staged challenge has no grade: the symbols that the grade's keyframes move stand for an empty node.
const kivo::Layout::Aliases kNoGrade{{"move_img_fontgrade", "layer_nograde"},    {"move_img_grade", "layer_nograde"},
                                     {"layer_grade_video", "layer_nograde"},     {"layer_yellowpoint", "layer_nograde"},
                                     {"layer_school_facebook", "layer_nograde"}, {"img_school_light", "layer_nograde"}};

struct Target {
  std::string line;
  bool met;
};

// The targets count as met by the number of stars, not by comparing the figures: with 2 stars the
// first two are met and the time is not.
std::array<Target, 3> lessonTargets(const routes::LessonGrade& route) {
  const routes::LessonGrade::Figures& figures = route.balldate;
  return {Target{fmt::format("Number of potted balls:{}/{}", figures.potted, figures.balls), route.star >= 1},
          Target{fmt::format("The cue ball stops inside:{}/{}", figures.inside, figures.circles), route.star >= 2},
          Target{timeLine(figures.timeLimit), route.star >= 3}};
}

// Unlike a lesson's, these targets are judged one by one. `inside` and `circles` carry the lives
// left and the lives in all, and the third target follows the win itself, even when there is no
// time limit.
std::array<Target, 3> challengeTargets(const routes::LessonGrade& route) {
  const routes::LessonGrade::Figures& figures = route.balldate;
  const bool clocked = figures.timeLimit > 0;
  return {Target{fmt::format("Number of potted balls:{}/{}", figures.potted, figures.balls),
                 figures.potted == figures.balls},
          Target{fmt::format("Lives left:{}/{}", figures.inside, figures.circles), figures.inside > 0},
          Target{clocked ? fmt::format("Within {} seconds", figures.timeLimit) : std::string("No time limit"),
                 route.isWin}};
}

}  // namespace

GradeOverlay::GradeOverlay(Client& client, base::Agent agent, routes::LessonGrade route)
    : client_(client),
      agent_(std::move(agent)),
      route_(std::move(route)),
      layout_(client.ui.load(route_.challenge ? "mode_winlose_challenge" : "mode_winlose_1", agent_)) {
  if (!route_.challenge) client_.analytics.setScreen("Master Result Screen");
  shiftToEdges(layout_, {client_.screenMode.widthModify, 0},
               {{"layer_school_face", 1.6}, {"move_img_school_light", 1.6}});
  layout_.show("layer_school_result");
  // The alpha is set to 0 before the node is shown, so the background does not flash at full
  // strength ahead of the fade.
  change(agent_, layout_.node("layer_bg").setAlpha(0).show(), kFadeTime, &Node::setAlpha, 0, 1, [this] {
    writeTargets();
    showRating();
    present();
    bindButtons();
  });
}

void GradeOverlay::writeTargets() const {
  // Two stars leave the time bright: it is the one thing still to go for.
  const int firstDimmed = route_.isWin && route_.star > 1 ? kAllStars + 1 : route_.star + 1;
  for (int target = 1; const Target& each : route_.challenge ? challengeTargets(route_) : lessonTargets(route_)) {
    const std::string name = fmt::format("txt_target{}", target);
    layout_.write(name, each.line, route_.isWin ? "left18white" : "left");
    // A challenge dims each target that was missed. A lesson dims from `firstDimmed` on: a win
    // with 1 star gives 2, so targets 2 and 3 are dimmed; a win with 2 stars gives 4, so none is;
    // a loss with 0 stars gives 1, so all three are.
    if (route_.challenge ? !each.met : target >= firstDimmed) layout_.node(name).setBrightness(kDimmed);
    layout_.show(fmt::format("img_target_star{}", target), each.met);
    ++target;
  }
  if (route_.isWin) {
    layout_.write("txt_finishtime", timeLine(route_.balldate.seconds), "left18white").setX(kFinishTimeX);
  }
}

void GradeOverlay::showRating() const {
  if (route_.challenge) return;
  for (int star = 1; star <= route_.star; ++star) layout_.show(fmt::format("img_video_star{}", star));
  // The grade pictures are numbered one above the stars: 0 stars take grade 1 and 3 stars take
  // grade 4.
  kivo::newImageRectWithAni(layout_.node("img_grade"), client_.engine.animation("res://ani/ui/ui_winlose.plist"),
                            fmt::format("ui_winlose_font_grade{}.png", route_.star + 1));
  // The share control, the light and the analytics event below are kept for a full set of stars.
  if (route_.star < kAllStars) return;
  for (const char* name : {"img_video_n", "control_school_facebook", "move_img_school_light"}) layout_.show(name);
  client_.analytics.sendEvent("Mastery", "3Star Level", fmt::format("Pack{}level{}", route_.pack, route_.level),
                              std::to_string(route_.pack));
}

void GradeOverlay::present() {
  client_.sounds.playSound(route_.isWin ? "pool_ingame_win" : "pool_ingame_lose");
  // The second sound and the closing layer wait in the callback for the animation, while the first
  // sound goes with its start.
  layout_.play("ani/effect/grade/grade", "winlose", route_.challenge ? kNoGrade : kivo::Layout::Aliases{}, [this] {
    client_.sounds.playSound(route_.isWin ? "schoolingame_result_cheer" : "schoolingame_result_boo");
    // `totalStar` comes without this lesson's earlier stars, so adding `star` counts the lesson
    // once. With 10 other stars, 2 earned now and 12 needed for the next lesson, the first layer
    // is shown; with 13 needed it is the second, as after any loss.
    layout_.show(route_.isWin && route_.totalStar + route_.star >= route_.lockcfg ? "layer_perfact" : "layer_win");
  });
}

void GradeOverlay::bindButtons() {
  layout_.on("btt_school_facebook", [this] { share(); });
  // QUIT and RESTART exist in two button rows and behave alike in both; NEXT is bound in the
  // second row alone.
  for (const int row : {1, 2}) {
    layout_.on(fmt::format("btf_midbt28red_{}__QUIT", row), [this] { leave(false); });
    layout_.on(fmt::format("btf_midbt28yellow_{}__RESTART", row), [this] {
      // No lock or fade happens here: what a restart does is left wholly to the opener's callback.
      if (route_.restart) route_.restart();
    });
  }
  layout_.on("btf_midbt28green_2__NEXT", [this] { leave(true); });
}

void GradeOverlay::share() {
  layout_.stage().lock();
  client_.analytics.sendEvent("Facebook", "Touch Share Button in Master Mode");
  Services& services = client_.services;
  // The callback takes whatever arguments come and ignores them, so the stage is unlocked whatever
  // the outcome reported.
  services.facebook.share(services.shareTexts.school(), agent_.guard([this](auto&&...) { layout_.stage().unlock(); }));
}

void GradeOverlay::leave(bool next) {
  // The lock keeps a second tap from starting another fade and a second `onClose`.
  layout_.stage().lock();
  change(agent_, layout_.node("layer_bg"), kFadeTime, &Node::setAlpha, 1, 0, [this, next] {
    agent_.remove();
    if (route_.onClose) route_.onClose(next);
  });
}

}  // namespace rozu
