#include "game/screens/lessons/list/course_list.h"

#include <algorithm>

#include "engine/framework/engine.h"
#include "engine/framework/transition.h"
#include "engine/ui/ui.h"
#include "game/client/client.h"
#include "game/net/network.h"
#include "game/screens/lessons/list/rows.h"
#include "game/shell/move_layers.h"
#include "game/shell/screen_mode.h"
#include "game/shell/sounds.h"

namespace rozu {
namespace {

constexpr double kChapterHeight = 120;
constexpr double kLessonHeight = 107;
constexpr double kDetailsHeight = 128;
constexpr double kFirstRowY = -20;
constexpr double kFootRoom = 3;
constexpr base::Seconds kMoveTime = 0.2;

// The list hangs from the stage's bottom edge, and the scroll value is how far above that edge it starts.
constexpr double kLeastScroll = 535;
constexpr double kFloor = -238;
constexpr double kCeiling = -550;
constexpr double kHeaderEdge = -560;
constexpr double kThumbTravel = 440;

}  // namespace

CourseList::CourseList(Client& client, kivo::Layout page, std::function<void(const LessonRow&)> onGo)
    : client_(client),
      page_(std::move(page)),
      onGo_(std::move(onGo)),
      course_(client.engine.files()),
      starNum_(client.network.school.getSchoolstar(client.userinfo.schoolstar).total),
      layer_(page_.node("layer_level")),
      moveLayer_(page_.agent(), {kChapterHeight, kLessonHeight, kDetailsHeight, kMoveTime, kFloor, kCeiling, layer_}) {
  const kivo::Box window{0, kHeaderEdge, ScreenMode::Width, 2 * client_.screenMode.heightModify - kHeaderEdge};
  page_.node("layer_list").addClip(window);
  page_["layer_list"].touchNode().withScissor(kivo::hit::Rect{window});

  chapters_.reserve(course_.chapters().size());
  for (const ChapterRow& info : course_.chapters()) addChapter(info);
  settle();
  page_.agent().onFrame([this](base::Seconds, base::Seconds) { placeThumb(); });
}

kivo::Layout CourseList::newRow(std::string_view layout, double y) const {
  kivo::Layout row = client_.ui.load(layout, layer_, page_.agent());
  row.node(kRowBody).setY(y);
  return row;
}

void CourseList::addChapter(const ChapterRow& info) {
  const kivo::Layout row = newRow("class_schooltitle", kFirstRowY + kChapterHeight * (info.packageid - 1));
  Chapter& chapter = chapters_.emplace_back(Chapter{info, row});
  dressChapter(client_, row, info);
  moveLayer_.addRow(row);
  for (const char* selector : {"bt_on", "bt_off"}) {
    row.on(selector, [this] { client_.sounds.playSound("pool_select_title"); });
  }
  row.on("bt_on", [this, &chapter] { open(chapter); });
  row.on("bt_off", [this, &chapter] { close(chapter); });
}

void CourseList::addLessons(Chapter& chapter) {
  for (const LessonRow& lesson : chapter.info.lessons) {
    const kivo::Layout row =
        chapter.lessons.emplace_back(newRow("class_schoollevel_1", chapter.row.node(kRowBody).y()));
    const bool unlocked = starNum_ >= lesson.starsNeeded();
    dressLesson(client_, row, lesson, unlocked);
    showLessonIcon(client_, row, lesson);
    row.on("bt_off", [this] { collapse(); });
    if (!unlocked) continue;
    row.on("bt_on", [this, row] { expand(row); });
    row.on("btf_midbt28green__GO", [this, &lesson] { onGo_(lesson); });
  }
  moveLayer_.insertRows(indexOf(chapter.row), chapter.lessons);
}

void CourseList::refreshIcons() const {
  for (const Chapter& chapter : chapters_) {
    for (std::size_t i = 0; i < chapter.lessons.size(); ++i)
      showLessonIcon(client_, chapter.lessons[i], chapter.info.lessons[i]);
  }
}

void CourseList::startScrolling() {
  scrollAgent_ = page_.agent().child();
  scroll_ = &client_.ui.scrollCatcher(
      scrollAgent_, kivo::ScrollArgs::moving(layer_, kivo::Axis::Y, kLeastScroll, maxValue_, kivo::kLongListFeel));
}

void CourseList::stopScrolling() {
  scroll_ = nullptr;
  scrollAgent_.remove();
}

void CourseList::reveal(int packageid, int levelid) {
  if (course_.find(packageid, levelid) == nullptr) return;
  Chapter& chapter = chapters_[static_cast<std::size_t>(packageid - 1)];
  open(chapter, [this, &chapter, levelid] { expand(chapter.lessons[static_cast<std::size_t>(levelid - 1)]); });
}

void CourseList::open(Chapter& chapter, std::function<void()> then) {
  if (moveLayer_.moving() || moveLayer_.isOn(indexOf(chapter.row)) || !isOpenToPlayer(client_, chapter.info)) return;
  if (chapter.lessons.empty()) addLessons(chapter);
  moveLayer_.updateTitle(indexOf(chapter.row), MoveLayer::Fold::Open, std::move(then));
  settle();
}

void CourseList::close(const Chapter& chapter) {
  if (moveLayer_.moving()) return;
  moveLayer_.updateTitle(indexOf(chapter.row), MoveLayer::Fold::Close, [this] { settle(); });
}

void CourseList::expand(const kivo::Layout& row) {
  if (moveLayer_.moving()) return;
  moveLayer_.updateLevel(indexOf(row), [this] { settle(); });
}

void CourseList::collapse() {
  if (!moveLayer_.moving()) moveLayer_.updateLevel([this] { settle(); });
}

void CourseList::settle() {
  maxValue_ = kFirstRowY + kFootRoom + (moveLayer_.currentLevel() ? kDetailsHeight : 0);
  for (const Chapter& chapter : chapters_) {
    const bool unfolded = moveLayer_.isOn(indexOf(chapter.row));
    maxValue_ += kChapterHeight + (unfolded ? kLessonHeight * static_cast<double>(chapter.lessons.size()) : 0);
  }
  if (scroll_ != nullptr) scroll_->setMaxValue(maxValue_);
  if (-layer_.y() > maxValue_) kivo::transition::moveTo(page_.agent(), layer_, kMoveTime, {layer_.x(), -maxValue_});
}

void CourseList::placeThumb() const {
  const double share = std::clamp((-layer_.y() - kLeastScroll) / (maxValue_ - kLeastScroll), 0.0, 1.0);
  page_.node("img_slip").setY((share - 0.5) * kThumbTravel);
}

}  // namespace rozu
