#pragma once

#include <array>
#include <string>
#include <vector>

#include "protocol/fields.h"

namespace kivo {
class Files;
}

namespace rozu {

/// A lesson as the list shows it.
struct LessonRow {
  /// From 1, in course order.
  int id = 0;
  int packageid = 0;
  /// From 1 within its chapter.
  int levelid = 0;
  std::string txt_levelname;
  std::array<int, 4> lockcfg{};
  /// A frame of "res://ani/ui/img_schoolicon.plist".
  std::string img_icon;
  PROTOCOL_FIELDS(id, packageid, levelid, txt_levelname, lockcfg, img_icon);

  [[nodiscard]] int starsNeeded() const { return lockcfg[0]; }
  [[nodiscard]] int balls() const { return lockcfg[1]; }
  [[nodiscard]] int circles() const { return lockcfg[2]; }
  [[nodiscard]] int seconds() const { return lockcfg[3]; }
};

struct ChapterRow {
  int packageid = 0;
  /// The star total that opens it.
  int lockcfg = 0;
  std::vector<LessonRow> lessons;
  PROTOCOL_FIELDS(packageid, lockcfg, lessons);
};

/// What the lesson screen says.
struct LessonTexts {
  std::string id;
  std::string txt_titlename;
  std::string txt_levelname;
  /// One for each judge step.
  std::vector<std::string> steptips;
  PROTOCOL_FIELDS(id, txt_titlename, txt_levelname, steptips);
};

/// The catalogue and the texts of the lessons, as rozu-lessons wrote them.
class Course {
 public:
  explicit Course(const kivo::Files& files);

  [[nodiscard]] const std::vector<ChapterRow>& chapters() const { return schoolcfg_; }
  /// Null when there is no such lesson.
  [[nodiscard]] const LessonRow* find(int packageid, int levelid) const;
  /// The next lesson, in this chapter or the next; null after the last.
  [[nodiscard]] const LessonRow* after(const LessonRow& lesson) const;
  [[nodiscard]] const LessonTexts& texts(const LessonRow& lesson) const;

 private:
  std::vector<ChapterRow> schoolcfg_;
  std::vector<LessonTexts> texts_;
};

}  // namespace rozu
