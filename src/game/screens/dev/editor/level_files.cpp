/*
 * Names, finds and reads the level files in writable storage. The editor asks for a free name to
 * save under, while its level list and the preview get all readable levels from buildlevellist,
 * which goes through fixed ranges of numbers and does not scan a folder.
 */
#include "game/screens/dev/editor/level_files.h"

#include <fmt/format.h>

#include "base/log.h"
#include "engine/host/files.h"
#include "game/table/rules/level_text.h"

namespace rozu {
namespace {

constexpr int kChapters = 20;
constexpr int kLessonsInChapter = 20;
constexpr int kListedSaves = 100;
constexpr int kFirstSpareSave = 111;

std::string saveName(int number) { return fmt::format("tmp_{}", number); }

std::optional<LevelTable> readLevel(const kivo::Files& files, std::string_view name) {
  const std::string uri = levelFileUri(name);
  if (!files.exists(uri)) return std::nullopt;
  // A file that exists but can't be read is parsed as empty text. A missing one has already
  // returned above, without a log line.
  auto level = levelFromText(files.read(uri).value_or(""));
  if (!level) base::log("{} holds no level", uri);
  return level;
}

void listChapter(const kivo::Files& files, int chapter, std::vector<LevelFile>& list) {
  const auto titleOf = [chapter](int lesson) { return fmt::format("{}-{}", chapter, lesson); };
  // Gaps are listed between lessons. With 2 and 5 on disk, 3 and 4 become gaps; a missing lesson 1
  // and numbers after the last lesson are not listed.
  int lastSeen = 1;
  for (int lesson = 1; lesson <= kLessonsInChapter; ++lesson) {
    auto level = readLevel(files, "school/" + titleOf(lesson));
    if (!level) continue;
    for (int gap = lastSeen + 1; gap < lesson; ++gap) list.push_back({titleOf(gap), std::nullopt});
    list.push_back({titleOf(lesson), std::move(level)});
    lastSeen = lesson;
  }
}

}  // namespace

std::string levelFileUri(std::string_view name) { return fmt::format("@data://{}.dat", name); }

// Checks but does not reserve the name, so another run can still take it. After 100 comes 111, and
// buildlevellist stops at 100, so saves from 111 up are not listed.
std::string freeLevelName(const kivo::Files& files) {
  int number = 1;
  while (files.exists(levelFileUri(saveName(number)))) number = number == kListedSaves ? kFirstSpareSave : number + 1;
  return saveName(number);
}

std::vector<LevelFile> buildlevellist(const kivo::Files& files) {
  std::vector<LevelFile> list;
  for (int chapter = 1; chapter <= kChapters; ++chapter) listChapter(files, chapter, list);
  for (int save = 1; save <= kListedSaves; ++save) {
    if (auto level = readLevel(files, saveName(save))) list.push_back({fmt::format("TMP-{}", save), std::move(level)});
  }
  return list;
}

}  // namespace rozu
