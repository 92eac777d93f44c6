/*
 * Takes the lesson list from pack check to exit. The layout is built at once if the lesson pack is
 * present, otherwise after its download, and a failed download leads back to the lobby. The stage
 * stays locked from `build` until the slide-in ends in `onEntered`, which wires the back button
 * and starts scrolling. The place to reopen lives in the client's mode state: `go` writes it and
 * `reopenPosition` reads it on the next visit.
 */
#include "game/screens/lessons/list/list_screen.h"

#include "engine/framework/engine.h"
#include "engine/ui/ui.h"
#include "game/client/backdrop.h"
#include "game/client/client.h"
#include "game/client/edge_shift.h"
#include "game/client/rate_us.h"
#include "game/net/network.h"
#include "game/screens/lessons/list/rows.h"
#include "game/services/analytics.h"
#include "game/shell/mode_state.h"
#include "game/shell/routes/lobby.h"
#include "game/shell/screen_mode.h"
#include "game/shell/sounds.h"
#include "game/table/rules/playable_level.h"
#include "game/update/packs.h"

namespace rozu {
namespace {

constexpr const char* kLessonPack = "training";

}  // namespace

LessonListScreen::LessonListScreen(Client& client, base::Agent agent, routes::LessonList route)
    : client_(client), agent_(std::move(agent)), route_(route) {
  client_.analytics.setScreen("Master Stage Selection Screen");
  if (client_.packs.check(kLessonPack)) {
    build();
    return;
  }
  client_.packs.download(kLessonPack, agent_.guard([this](const UpdateError& error) {
    error ? client_.navigator.load(routes::Lobby{}) : build();
  }));
}

void LessonListScreen::build() {
  layout_ = client_.ui.load("class_schoolmain", agent_);
  layout_.stage().lock();
  const ScreenMode& mode = client_.screenMode;
  // One factor serves both axes, so the picture keeps its proportions and still covers the longer
  // stretch: 1.0 by 1.2 gives a scale of 1.2.
  layout_.node("img_room").setScale(std::max(mode.stretch().x, mode.stretch().y));
  shiftToEdges(layout_, {mode.widthModify, 0}, {{"btt_back", -1.2}, {"layer_total", 1.2}, {"layer_slip", 0.6}});
  shiftToEdges(layout_, {0, mode.heightModify}, {{"layer_header", -1}, {"layer_list", -1}});

  // The list needs the loaded layout, so it is created here, and `list_` is empty until the pack
  // is present.
  list_.emplace(client_, layout_, [this](const LessonRow& lesson) { go(lesson); });
  writeStars(client_, layout_.node("txt_getstars"), std::to_string(list_->starNum()));
  if (route_.ingameschool_flag && isOpenToPlayer(client_, list_->course().chapters().at(1))) {
    client_.rateUs.check(RateUs::Rule::SecondChapter);
  }
  slide("up", [this] { onEntered(); });
}

void LessonListScreen::onEntered() {
  layout_.on("btt_back", [this] { leave(); });
  list_->startScrolling();
  layout_.stage().unlock();
  client_.rateUs.checkFlag();
  reopenPosition();
  client_.backdrop.removeBG();
  // The icons are fetched once the list is already usable. A failed download changes nothing on
  // the screen.
  if (client_.packs.check(kIconPack)) return;
  client_.packs.download(std::string(kIconPack), agent_.guard([this](const UpdateError& error) {
    if (!error) list_->refreshIcons();
  }));
}

void LessonListScreen::reopenPosition() {
  ListPosition& position = client_.modeState.schoolPos;
  // With no remembered chapter the loop runs to its end, so the last open one wins: if chapters 1
  // and 2 are open, chapter 2 is revealed. If none is open, nothing is revealed.
  if (!position.titleid) {
    for (const ChapterRow& chapter : list_->course().chapters()) {
      if (isOpenToPlayer(client_, chapter)) position.titleid = chapter.packageid;
    }
  }
  if (position.titleid) list_->reveal(*position.titleid, position.levelid.value_or(1));
}

void LessonListScreen::go(const LessonRow& lesson) {
  // Remembered even for a lesson that cannot be played now, so that the list comes back to it.
  client_.modeState.schoolPos.titleid = lesson.packageid;
  client_.modeState.schoolPos.levelid = lesson.levelid;
  if (!isPlayable(client_, loadLesson(client_.engine.files(), lesson.packageid, lesson.levelid))) return;
  client_.network.school.play();
  client_.navigator.load(routes::Lesson{lesson.packageid, lesson.levelid});
}

void LessonListScreen::leave() {
  client_.backdrop.addBG();
  // Locked before the slide, so that a tap on a row cannot start another way out while the list is
  // leaving.
  layout_.stage().lock();
  list_->stopScrolling();
  slide("down", [this] { client_.navigator.load(routes::Lobby{}); });
}

void LessonListScreen::slide(std::string_view action, std::function<void()> then) const {
  client_.sounds.playSound("pool_ingame_swoosh");
  layout_.play("data/action/mode_ins_leave", action, {{"layer", "layer_movebg"}}, std::move(then));
}

}  // namespace rozu
