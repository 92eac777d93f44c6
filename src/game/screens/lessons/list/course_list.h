#pragma once

#include <functional>
#include <vector>

#include "game/dialogs/accordion_list.h"
#include "game/table/rules/course.h"

namespace rozu {

struct Client;

/// The scrolling accordion of chapters and lessons. A chapter's lesson rows are built when it first opens.
class CourseList {
 public:
  /// `page` is a "class_schoolmain". `onGo` is for the GO of an unlocked lesson.
  CourseList(Client& client, kivo::Layout page, std::function<void(const LessonRow&)> onGo);
  CourseList(const CourseList&) = delete;
  CourseList& operator=(const CourseList&) = delete;

  [[nodiscard]] const Course& course() const { return course_; }
  [[nodiscard]] int starNum() const { return starNum_; }

  /// Lets the player drag it.
  void startScrolling() { accordion_.startScrolling(); }
  void stopScrolling() { accordion_.stopScrolling(); }
  /// Opens a chapter as a tap would, and then expands that lesson of it even if it is locked.
  void reveal(int packageid, int levelid);
  /// For when the icons have arrived.
  void refreshIcons() const;

 private:
  struct Chapter {
    const ChapterRow& info;
    kivo::Layout row;
    std::vector<kivo::Layout> lessons = {};
  };

  [[nodiscard]] kivo::Layout newRow(std::string_view layout, double y) const;
  void addChapter(const ChapterRow& info);
  void addLessons(Chapter& chapter);
  void open(Chapter& chapter, std::function<void()> then = {});
  void close(const Chapter& chapter);
  void expand(const kivo::Layout& row);
  void collapse();

  Client& client_;
  kivo::Layout page_;
  std::function<void(const LessonRow&)> onGo_;
  const Course course_;
  int starNum_;
  AccordionList accordion_;
  std::vector<Chapter> chapters_;
};

}  // namespace rozu
