// rozu-lessons: finds the tables of the lesson course, and writes its catalogue, texts and icons from them.

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <stdexcept>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "base/disk.h"
#include "lesson_author/documents.h"
#include "lesson_author/import.h"
#include "lesson_author/legacy.h"
#include "lesson_author/pictures.h"
#include "lesson_author/search.h"
#include "protocol/codec.h"

namespace author {
namespace {

namespace fs = std::filesystem;

struct Options {
  // The default paths are relative, so they hold when the program is started in the folder that
  // contains `tools` and `assets`.
  fs::path plan = "tools/lesson_author/course.json";
  fs::path assets = "assets";
  fs::path sheet;
  std::vector<std::string> anew;
  /// A lesson's key, and the editor's file that is to become its table.
  std::pair<std::string, fs::path> import;
  int threads = 3;
  /// Staged challenge tables to find anew, or "all".
  std::vector<std::string> legacy;
  fs::path legacyStrokes = "tools/lesson_author/legacy_strokes.json";

  // For "2_5" this is data/school/2_5.json below the assets.
  [[nodiscard]] fs::path tableFile(const std::string& key) const { return assets / "data/school" / (key + ".json"); }
};

void write(const fs::path& file, const std::string& text) {
  // `replace` gives a value that tests true when it fails.
  if (base::Disk().replace(file, text)) throw std::runtime_error(fmt::format("cannot write {}", file.string()));
}

rozu::LevelTable readTable(const fs::path& file) {
  // A file that cannot be read is parsed as empty text, so both cases end in the one error below.
  auto table = rozu::parseLevel(base::readFile(file).value_or(""));
  if (!table) throw std::runtime_error(fmt::format("{} is missing or malformed", file.string()));
  return std::move(*table);
}

// Numbers the lessons. `packageid` and `levelid` count from 1, the latter anew in each chapter,
// while `id` runs on through the course: after a first chapter of ten lessons, 2_1 has id 11. The
// catalogue relies on this order.
std::vector<Lesson> listLessons(const std::vector<ChapterPlan>& chapters) {
  std::vector<Lesson> lessons;
  for (int packageid = 1; const ChapterPlan& chapter : chapters) {
    for (int levelid = 1; LessonPlan plan : chapter.lessons) {
      // `plan` is a copy, so the chapter's power fills the gaps here without changing the chapters
      // that were read.
      for (StepPlan& step : plan.steps) step.power = step.power.value_or(chapter.power);
      lessons.push_back({static_cast<int>(lessons.size()) + 1, packageid, levelid++, std::move(plan)});
    }
    ++packageid;
  }
  return lessons;
}

/// Writes a table for each lesson that has none or is asked for anew. One that cannot be found keeps its file.
void searchTables(const Options& options, const std::vector<Lesson>& lessons) {
  std::atomic<std::size_t> next = 0;
  std::atomic<int> failures = 0;
  const auto work = [&] {
    // The shared counter hands each index to one worker only, so no two write the same file.
    for (std::size_t i = next++; i < lessons.size(); i = next++) {
      const Lesson& lesson = lessons[i];
      const fs::path file = options.tableFile(lesson.key());
      // Lessons without steps have nothing to search for. An existing table stays unless its key
      // was asked for.
      if (lesson.plan.steps.empty() || (fs::exists(file) && std::ranges::count(options.anew, lesson.key()) == 0))
        continue;
      // The seed depends on the brief and the id, not on which worker runs it: plan seed 2 for
      // lesson 14 gives 2014. Changing the seed in the brief leads to another search.
      const auto table = searchLesson(
          lesson.plan, 1000 * static_cast<std::uint64_t>(lesson.plan.seed) + static_cast<std::uint64_t>(lesson.id));
      // Counts as saved only if a table was found and `replace` reported no error.
      const bool saved = table && !base::Disk().replace(file, levelFile(*table));
      fmt::print(stderr, "{} {}: {}\n", lesson.key(), lesson.plan.name,
                 saved   ? "found"
                 : table ? "NOT SAVED"
                         : "NOT FOUND");
      if (!saved) ++failures;
    }
  };
  {
    // The threads join when this block ends, so `failures` is final when it is read below.
    std::vector<std::jthread> workers;
    for (int i = 0; i < options.threads; ++i) workers.emplace_back(work);
  }
  if (failures > 0) throw std::runtime_error(fmt::format("{} lessons have no new table", failures.load()));
}

void importTable(const Options& options, const std::vector<Lesson>& lessons) {
  const auto& [key, file] = options.import;
  const auto lesson = std::ranges::find(lessons, key, &Lesson::key);
  // Only a lesson marked `byHand` may take an imported table.
  if (lesson == lessons.end() || !lesson->plan.byHand) {
    throw std::runtime_error(fmt::format("{} has no lesson {} that is byHand", options.plan.string(), key));
  }
  const std::optional<std::string> text = base::readFile(file);
  if (!text) throw std::runtime_error(fmt::format("cannot read {}", file.string()));
  // `importLevel` throws on a recording that does not win, before anything is written, so the
  // present table then stays as it is.
  write(options.tableFile(key), levelFile(importLevel(*text)));
}

/// Finds the asked-for staged challenge tables, and keeps the strokes that win each beside the others.
void searchLegacyTables(const Options& options) {
  using Strokes = std::map<std::string, std::vector<rozu::DemoStep>>;
  // The strokes already on file are loaded first, so that tables not searched now keep theirs when
  // the file is written again. A missing file counts as an empty map.
  Strokes solutions =
      protocol::fromJson<Strokes>(base::readFile(options.legacyStrokes).value_or("{}"), protocol::Fit::Partial)
          .value_or(Strokes{});
  const bool all = std::ranges::count(options.legacy, "all") > 0;
  std::vector<const LegacyPlan*> wanted;
  for (const LegacyPlan& plan : legacyPlans()) {
    if (all || std::ranges::count(options.legacy, plan.key()) > 0) wanted.push_back(&plan);
  }
  std::mutex guard;
  std::atomic<std::size_t> next = 0;
  std::atomic<int> failures = 0;
  const auto work = [&] {
    for (std::size_t i = next++; i < wanted.size(); i = next++) {
      const LegacyPlan& plan = *wanted[i];
      // Each table has its own fixed seed, whichever worker takes it: 2_5 gives 7919 * 2 + 5 =
      // 15843.
      const auto level = searchLegacy(
          plan, 7919 * static_cast<std::uint64_t>(plan.packageid) + static_cast<std::uint64_t>(plan.levelid));
      fmt::print(stderr, "challenge {}: {}\n", plan.key(), level ? "found" : "NOT FOUND");
      if (!level) {
        ++failures;
        continue;
      }
      write(options.assets / "data/challenge" / (plan.key() + ".json"), legacyFile(level->table));
      std::vector<rozu::DemoStep> steps;
      // The solver returns bare strokes, but a demo step also records where the cue ball stands.
      // Playing them again from the start gives that position before each stroke.
      Position at = legacyStart(level->table);
      for (const physics::Stroke& stroke : level->strokes) {
        steps.push_back(rozu::DemoStep::hit(stroke, physics::physics2table(at.balls[physics::kCueBall])));
        at = play(at, stroke).end();
      }
      // The map is shared by the workers. The lock is taken after the slow search and replay, and
      // held just for the insertion.
      const std::scoped_lock lock(guard);
      solutions[plan.key()] = std::move(steps);
    }
  };
  {
    // Joining at the end of this block is what lets the map be read below without the lock.
    std::vector<std::jthread> workers;
    for (int i = 0; i < options.threads; ++i) workers.emplace_back(work);
  }
  std::vector<std::string> lines;
  for (const auto& [key, steps] : solutions) lines.push_back(fmt::format("\"{}\": {}", key, protocol::toJson(steps)));
  // Written before failures are reported, so the strokes found in this run are kept even if other
  // tables were not found.
  write(options.legacyStrokes, fmt::format("{{\n{}\n}}\n", fmt::join(lines, ",\n")));
  if (failures > 0) throw std::runtime_error(fmt::format("{} challenge tables were not found", failures.load()));
}

void run(const Options& options) {
  // A run for the staged challenge ends here and leaves the files of the course alone.
  if (!options.legacy.empty()) return searchLegacyTables(options);
  const auto chapters =
      protocol::fromJson<std::vector<ChapterPlan>>(base::readFile(options.plan).value_or(""), protocol::Fit::Partial);
  if (!chapters) throw std::runtime_error(fmt::format("{} is missing or malformed", options.plan.string()));
  std::vector<Lesson> lessons = listLessons(*chapters);
  // Comes before the search and the reading below, so that the imported table is already the one
  // used for the catalogue, texts and icons.
  if (!options.import.first.empty()) importTable(options, lessons);
  searchTables(options, lessons);
  for (Lesson& lesson : lessons) {
    // A lesson that repeats another reads that lesson's table, takes its own time from the brief,
    // and is saved under its own key. Editing its file by hand is therefore lost on the next run.
    lesson.table = readTable(options.tableFile(lesson.plan.repeats.value_or(lesson.key())));
    if (!lesson.plan.repeats) continue;
    lesson.table.time = lesson.plan.time;
    write(options.tableFile(lesson.key()), levelFile(lesson.table));
  }
  // These need the tables of all lessons, so they wait until the loop has filled them in.
  write(options.assets / "data/config/schoollevel.json", catalogueFile(lessons));
  write(options.assets / "data/config/ingameschool.json", textsFile(*chapters, lessons));
  write(options.assets / "ani/ui/img_schoolicon.svg", iconSheet(lessons));
  if (!options.sheet.empty()) write(options.sheet, contactSheet(lessons));
}

}  // namespace
}  // namespace author

int main(int argc, char** argv) {
  author::Options options;
  CLI::App app("Finds a table for every lesson that has none, then writes the catalogue, the texts and the icons.");
  app.add_option("lessons", options.anew, "Lessons to find anew, such as 2_7");
  app.add_option("--import", options.import, "Takes a lesson's table from a file of the level editor")
      ->type_name("LESSON FILE");
  app.add_option("--plan", options.plan, "The briefs of the lessons")->capture_default_str();
  app.add_option("--assets", options.assets, "The folder of the assets")->capture_default_str();
  app.add_option("--sheet", options.sheet, "Also draw all tables into this SVG file");
  app.add_option("--legacy", options.legacy, "Staged challenge tables to find anew, such as 2_7, or all")
      ->type_name("LEVEL");
  app.add_option("--threads", options.threads, "Lessons to search for at once")
      ->check(CLI::Range(1, 64))
      ->capture_default_str();
  // Returns from `main` by itself on a bad argument or a request for help.
  CLI11_PARSE(app, argc, argv);
  // Errors from the steps above arrive here as exceptions, and become one line on stderr and exit
  // code 1.
  try {
    author::run(options);
  } catch (const std::exception& error) {
    fmt::print(stderr, "rozu-lessons: {}\n", error.what());
    return 1;
  }
}
