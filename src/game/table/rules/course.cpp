/*
 * Loads the catalogue and the texts once, when constructed, and answers lookups by position:
 * numbers count from 1 and vectors from 0.
 */
#include "game/table/rules/course.h"

#include "game/shell/data_file.h"

namespace rozu {

Course::Course(const kivo::Files& files)
    : schoolcfg_(readDataFile<std::vector<ChapterRow>>(files, "res://data/config/schoollevel.json")),
      texts_(readDataFile<std::vector<LessonTexts>>(files, "res://data/config/ingameschool.json")) {}

const LessonRow* Course::find(int packageid, int levelid) const {
  if (packageid < 1 || packageid > std::ssize(schoolcfg_)) return nullptr;
  // The third row is chapter 3, whatever its own `packageid` says.
  const std::vector<LessonRow>& lessons = schoolcfg_[static_cast<std::size_t>(packageid - 1)].lessons;
  return levelid < 1 || levelid > std::ssize(lessons) ? nullptr : &lessons[static_cast<std::size_t>(levelid - 1)];
}

const LessonRow* Course::after(const LessonRow& lesson) const {
  // Lesson 4 of a four-lesson chapter finds no lesson 5 and moves on to lesson 1 of the next.
  const LessonRow* next = find(lesson.packageid, lesson.levelid + 1);
  return next != nullptr ? next : find(lesson.packageid + 1, 1);
}

const LessonTexts& Course::texts(const LessonRow& lesson) const {
  // The texts come in a file of their own, which a download may have left shorter than the catalogue.
  static const LessonTexts kNone;
  // Indexed by `id`, which runs through the whole course, not by `levelid`.
  const auto index = static_cast<std::size_t>(lesson.id - 1);
  return lesson.id >= 1 && index < texts_.size() ? texts_[index] : kNone;
}

}  // namespace rozu
