/*
 * Shows the course as an accordion of chapters that unfold into lessons, and reports the chosen
 * lesson through `onGo_`. Chapter rows are built at once, but a chapter's lesson rows only when it
 * is first opened; they are then kept for later openings. Folding goes through the accordion's
 * move layer, and a request that comes while it is moving is dropped, not queued. The star total
 * is read once, in the constructor, and decides which lessons can be expanded.
 */
#include "game/screens/lessons/list/course_list.h"

#include "engine/framework/engine.h"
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
constexpr base::Seconds kMoveTime = 0.2;

}  // namespace

CourseList::CourseList(Client& client, kivo::Layout page, std::function<void(const LessonRow&)> onGo)
    : client_(client),
      page_(std::move(page)),
      onGo_(std::move(onGo)),
      course_(client.engine.files()),
      starNum_(client.network.school.getSchoolstar(client.userinfo.schoolstar).total),
      accordion_(client.ui, page_, client.screenMode, kChapterHeight, kMoveTime) {
  // The handlers keep references to the chapters, so the vector must not reallocate while it is
  // filled; the reserved room ensures that.
  chapters_.reserve(course_.chapters().size());
  for (const ChapterRow& info : course_.chapters()) addChapter(info);
  accordion_.settle();
}

kivo::Layout CourseList::newRow(std::string_view layout, double y) const {
  kivo::Layout row = client_.ui.load(layout, accordion_.container(), page_.agent());
  row.node(kRowBody).setY(y);
  return row;
}

void CourseList::addChapter(const ChapterRow& info) {
  const kivo::Layout row =
      newRow("class_schooltitle", AccordionList::kFirstRowY + kChapterHeight * (info.packageid - 1));
  Chapter& chapter = chapters_.emplace_back(Chapter{info, row});
  dressChapter(client_, row, info);
  accordion_.addChapter(row);
  for (const char* selector : {"bt_on", "bt_off"}) {
    row.on(selector, [this] { client_.sounds.playSound("pool_select_title"); });
  }
  row.on("bt_on", [this, &chapter] { open(chapter); });
  row.on("bt_off", [this, &chapter] { close(chapter); });
}

void CourseList::addLessons(Chapter& chapter) {
  for (const LessonRow& lesson : chapter.info.lessons) {
    // New rows start at their chapter's own height, and the move layer takes them from there.
    const kivo::Layout row =
        chapter.lessons.emplace_back(newRow("class_schoollevel_1", chapter.row.node(kRowBody).y()));
    const bool unlocked = starNum_ >= lesson.starsNeeded();
    dressLesson(client_, row, lesson, unlocked);
    showLessonIcon(client_, row, lesson);
    row.on("bt_off", [this] { collapse(); });
    // A locked lesson is dressed and can be collapsed, but gets neither the expanding handler nor
    // GO.
    if (!unlocked) continue;
    row.on("bt_on", [this, row] { expand(row); });
    row.on("btf_midbt28green__GO", [this, &lesson] { onGo_(lesson); });
  }
  accordion_.moveLayer().insertRows(accordion_.indexOf(chapter.row), chapter.lessons);
}

void CourseList::refreshIcons() const {
  for (const Chapter& chapter : chapters_) {
    // The rows run parallel to the chapter's lessons, so one index serves both. A chapter never
    // opened has no rows and is passed over.
    for (std::size_t i = 0; i < chapter.lessons.size(); ++i)
      showLessonIcon(client_, chapter.lessons[i], chapter.info.lessons[i]);
  }
}

void CourseList::reveal(int packageid, int levelid) {
  if (course_.find(packageid, levelid) == nullptr) return;
  // Relies on the chapters standing in order of pack ids without gaps: pack 2 is at index 1.
  // Lessons are indexed by level in the same way below.
  Chapter& chapter = chapters_[static_cast<std::size_t>(packageid - 1)];
  // The lesson's rows may not exist yet; `open` adds them before the callback can run. If `open`
  // turns the request down, the lesson is not expanded either.
  open(chapter, [this, &chapter, levelid] { expand(chapter.lessons[static_cast<std::size_t>(levelid - 1)]); });
}

void CourseList::open(Chapter& chapter, std::function<void()> then) {
  MoveLayer& moveLayer = accordion_.moveLayer();
  // Asked for afresh at each use, because `addLessons` inserts rows between the first use and the
  // last.
  const auto id = [this, &chapter] { return accordion_.indexOf(chapter.row); };
  if (moveLayer.moving() || moveLayer.isOn(id()) || !isOpenToPlayer(client_, chapter.info)) return;
  if (chapter.lessons.empty()) addLessons(chapter);
  moveLayer.updateTitle(id(), MoveLayer::Fold::Open, std::move(then));
  // Settled straight after the move is asked for, since the callback belongs to the caller; the
  // other moves settle in their own callbacks.
  accordion_.settle();
}

void CourseList::close(const Chapter& chapter) {
  MoveLayer& moveLayer = accordion_.moveLayer();
  if (moveLayer.moving()) return;
  moveLayer.updateTitle(accordion_.indexOf(chapter.row), MoveLayer::Fold::Close, [this] { accordion_.settle(); });
}

void CourseList::expand(const kivo::Layout& row) {
  MoveLayer& moveLayer = accordion_.moveLayer();
  if (moveLayer.moving()) return;
  moveLayer.updateLevel(accordion_.indexOf(row), [this] { accordion_.settle(); });
}

void CourseList::collapse() {
  MoveLayer& moveLayer = accordion_.moveLayer();
  if (!moveLayer.moving()) moveLayer.updateLevel([this] { accordion_.settle(); });
}

}  // namespace rozu
