/*
 * Renders tables and lessons as JSON text and returns it as strings, so that writing to disk stays
 * with the caller. Lists of rows go through one helper that gives each row its own line, while the
 * objects around them are laid out by fmt templates. The catalogue and the texts walk the lessons
 * in the order given, and both need each lesson's table to be filled in beforehand.
 */
#include "lesson_author/documents.h"

#include <fmt/format.h>

#include "game/table/rules/course.h"
#include "lesson_author/tips.h"
#include "protocol/codec.h"

namespace author {
namespace {

// The first row is known by `json` still being empty, and gets no comma before it. An empty list
// still gives both brackets, on two lines.
template <class Row>
std::string rows(const std::vector<Row>& list, std::string_view indent) {
  std::string json;
  for (const Row& row : list) json += fmt::format("{}\n{}  {}", json.empty() ? "" : ",", indent, protocol::toJson(row));
  return fmt::format("[{}\n{}]", json, indent);
}

}  // namespace

std::string levelFile(const rozu::LevelTable& level) {
  return fmt::format(R"({{
  "ball_tot": {}, "ball_tot_red": {}, "time": {}, "pole": {}, "queue": {}, "current": {},
  "ball_map": [{}],
  "ball_map_flag": {},
  "ball_res": {},
  "judge_map": {},
  "action": {}
}}
)",
                     level.ball_tot, level.ball_tot_red, level.time, level.pole, level.queue, level.current,
                     fmt::join(level.ball_map, ","), level.ball_map_flag, protocol::toJson(level.ball_res),
                     rows(level.judge_map, "  "), rows(level.action, "  "));
}

std::string catalogueFile(std::span<const Lesson> lessons) {
  std::vector<rozu::ChapterRow> chapters;
  for (const Lesson& lesson : lessons) {
    // Level 1 opens a new chapter, so lessons must come grouped by chapter with level 1 first;
    // otherwise `back()` below would reach the wrong chapter or an empty list.
    if (lesson.levelid == 1) chapters.push_back({.packageid = lesson.packageid, .lockcfg = lesson.plan.stars});
    const rozu::LevelTable& table = lesson.table;
    chapters.back().lessons.push_back({
        .id = lesson.id,
        .packageid = lesson.packageid,
        .levelid = lesson.levelid,
        .txt_levelname = lesson.plan.name,
        .lockcfg = {lesson.plan.stars, table.requiredBalls(), static_cast<int>(table.judge_map.size()),
                    static_cast<int>(table.time)},
        .img_icon = fmt::format("img_schoolicon{:02}.png", lesson.id),
    });
  }
  std::string json;
  for (const rozu::ChapterRow& chapter : chapters) {
    json += fmt::format("{}\n  {{\"packageid\":{},\"lockcfg\":{},\"lessons\":{}}}", json.empty() ? "" : ",",
                        chapter.packageid, chapter.lockcfg, rows(chapter.lessons, "  "));
  }
  return fmt::format("[{}\n]\n", json);
}

std::string textsFile(std::span<const ChapterPlan> chapters, std::span<const Lesson> lessons) {
  std::vector<rozu::LessonTexts> all;
  for (const Lesson& lesson : lessons) {
    rozu::LessonTexts& texts = all.emplace_back();
    // Padded with zeros to four digits: lesson 7 becomes "0007".
    texts.id = fmt::format("{:04}", lesson.id);
    // `packageid` counts from 1, the chapters from 0.
    texts.txt_titlename = chapters[static_cast<std::size_t>(lesson.packageid - 1)].title;
    texts.txt_levelname = breakName(lesson.plan.name);
    for (const Play& played : replay(lesson.table)) texts.steptips.push_back(tipFor(played));
  }
  return rows(all, "") + '\n';
}

}  // namespace author
