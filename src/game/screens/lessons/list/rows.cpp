/*
 * Turns course data and the player's progress into the texts, visible layers and brightness of the
 * list's rows. Chapters and lessons follow the same pattern: common texts first, then either the
 * player's stars or the stars still required, with the locked row dimmed. The functions only write
 * to rows they are given and keep no state of their own.
 */
#include "game/screens/lessons/list/rows.h"

#include <array>

#include <fmt/format.h>

#include "engine/framework/engine.h"
#include "engine/framework/sheets/animation.h"
#include "game/client/client.h"
#include "game/dialogs/art_font/art_text.h"
#include "game/dialogs/pack_picture.h"
#include "game/net/network.h"
#include "game/shell/record.h"
#include "game/update/packs.h"
#include "protocol/config/progress.h"

namespace rozu {
namespace {

constexpr int kStarsPerLesson = protocol::SchoolConfig::kStarsPerLesson;
constexpr double kLockedBrightness = 0.4;

// Indexed by `packageid - 1`, so chapter 1 is "Push Stroke" and chapter 4 the first "Coming soon
// ".
constexpr std::array<std::string_view, 7> kChapterTitles{"Push Stroke",  "Top Spin",     "Back Spin",   "Coming soon ",
                                                         "Coming soon ", "Coming soon ", "Coming soon "};

void dim(const kivo::Layout& row, std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) row.node(name).setBrightness(kLockedBrightness);
}

// A star already won shows its target as fully met, whatever the latest attempt gave. With 5 balls
// to pot and 3 potted last time, the line reads 3/5 without a star and 5/5 with one.
void writeTargets(const Client& client, const kivo::Layout& row, const LessonRow& lesson, int stars) {
  const auto& results = client.record.getSchool();
  // A lesson with no stored result falls back to a default `LessonResult`.
  const LessonResult latest = results.contains(lesson.id) ? results.at(lesson.id) : LessonResult{};
  const std::array lines{
      fmt::format("Number of Potted Balls:{}/{}", stars >= 1 ? lesson.balls() : latest.potted, lesson.balls()),
      fmt::format("Cue Ball Bonus:{}/{}", stars >= 2 ? lesson.circles() : latest.cueBallBonus, lesson.circles()),
      fmt::format("Finish within {} seconds", lesson.seconds())};
  for (int target = 1; const std::string& line : lines) {
    row.write(fmt::format("txt_target{}", target), line, "left20white");
    // Stars light up in order: with 2 stars, targets 1 and 2 are lit and target 3 is not.
    row.show(fmt::format("img_target_star{}", target), target <= stars);
    row.show(fmt::format("img_star{}", target), target <= stars);
    ++target;
  }
}

}  // namespace

// A chapter counts as open only if it has an entry and that entry is exactly 1; a missing entry
// means closed.
bool isOpenToPlayer(const Client& client, const ChapterRow& chapter) {
  const auto pack = client.userinfo.schoolpack.find(chapter.packageid);
  return pack != client.userinfo.schoolpack.end() && pack->second == 1;
}

void writeStars(const Client& client, const kivo::Node& node, std::string_view figure) {
  client.artText.ColorNumText(node, figure, glyphs::NumberColor::Star);
}

void dressChapter(Client& client, const kivo::Layout& row, const ChapterRow& chapter) {
  // A `packageid` of 0 wraps to a huge index here, so the one size check below turns away ids that
  // are too low as well as too high.
  const auto index = static_cast<std::size_t>(chapter.packageid - 1);
  if (index < kChapterTitles.size()) row.write("txt_titlename", kChapterTitles[index], "left22white");
  if (!isOpenToPlayer(client, chapter)) {
    row.show("layer_needstar");
    row.write("txt_request", "Request", "right");
    writeStars(client, row.node("txt_existstars"), std::to_string(chapter.lockcfg));
    row.hide("layer_icon_on");
    row.show("layer_icon_lock");
    return dim(row, {"layer_public", "layer_on"});
  }
  const int won = client.network.school.getSchoolstar(client.userinfo.schoolstar).packs.at(index);
  // `std::ssize` is signed, which keeps the comparison with `won` below between signed numbers.
  // The medal appears only when the two are equal.
  const auto all = kStarsPerLesson * std::ssize(chapter.lessons);
  row.node("img_chapter").changeAction(fmt::format("ui_schoollevel_chapter{}.png", chapter.packageid));
  writeStars(client, row.node("txt_getstars"), fmt::format("{}/{}", won, all));
  row.show("layer_stars");
  row.show("img_medal1bg");
  row.show("img_medal1", won == all);
}

void dressLesson(Client& client, const kivo::Layout& row, const LessonRow& lesson, bool unlocked) {
  row.write("txt_levelname_on", lesson.txt_levelname, "left22white");
  client.artText.setArGTText_schoolnum(row.node("txt_schoollevel"), std::to_string(lesson.levelid), {.advance = 18});
  writeTargets(client, row, lesson, client.userinfo.starsOf(lesson.id));
  row.show(unlocked ? "layer_star" : "layer_lock");
  if (unlocked) return;
  row.write("txt_lock", "Unlocking", "right");
  writeStars(client, row.node("txt_needstar"), std::to_string(lesson.starsNeeded()));
  dim(row, {"layer_on", "txt_levelname_on", "img_icon_on", "txt_schoollevel", "btf_midbt28green__GO"});
}

// The holder is emptied first, so the function can be called again on the same row: the picture
// then replaces the spinner instead of lying on top of it.
void showLessonIcon(Client& client, const kivo::Layout& row, const LessonRow& lesson) {
  const kivo::Node holder = row.node("img_icon_on");
  holder.removeChildren();
  if (client.packs.check(kIconPack)) {
    kivo::newImageRectWithAni(holder, client.engine.animation("res://ani/ui/img_schoolicon.plist"), lesson.img_icon);
  } else {
    newLoadingFlower(client.engine, holder, row.agent());
  }
}

}  // namespace rozu
