/*
 * Converts a level to and from the editor's text by way of a `RecordTable`. Writing builds nested
 * tables, serialises them and breaks the result into lines. Reading parses the text, fills a
 * `LevelTable` member by member, and sends it through `levelToJson` and `parseLevel` for the final
 * check. Lists are tables keyed 1, 2, 3 and so on. A key or type changed on one side has to change
 * on the other, or the value is lost on the next load.
 */
#include "game/table/rules/level_text.h"

#include <array>
#include <utility>

#include "base/text.h"
#include "game/shell/record_table.h"

namespace rozu {
namespace {

// Pairs a key with a pointer to the optional member it fills, so that writer and reader can loop
// over the same list and cannot disagree on a name.
template <class T>
using StepField = std::pair<const char*, std::optional<T> DemoStep::*>;

// Kept apart from the places below because these are read with `integer` and those with `number`.
constexpr std::array<StepField<physics::Fixed>, 5> kStrokeFields{{{"vigor", &DemoStep::vigor},
                                                                  {"rx", &DemoStep::rx},
                                                                  {"ry", &DemoStep::ry},
                                                                  {"tx", &DemoStep::tx},
                                                                  {"ty", &DemoStep::ty}}};
constexpr std::array<StepField<double>, 5> kPlaceFields{{{"x0", &DemoStep::x0},
                                                         {"y0", &DemoStep::y0},
                                                         {"time", &DemoStep::time},
                                                         {"x", &DemoStep::x},
                                                         {"y", &DemoStep::y}}};

// Writing

template <class Numbers>
RecordTable numberList(const Numbers& numbers) {
  RecordTable list;
  // Keys are doubles and start at 1: the list {120, 80} becomes 1 = 120 and 2 = 80. An empty list
  // gives an empty table, not a missing one.
  for (double index = 1; const auto number : numbers) list.setNumber(index++, number);
  return list;
}

// An absent member writes no key, so it reads back as absent and not as zero.
RecordTable toTable(const DemoStep& step) {
  RecordTable table;
  table.setText("type", step.type);
  for (const auto& [name, field] : kStrokeFields) {
    if (const auto value = step.*field) table.setNumber(name, *value);
  }
  for (const auto& [name, field] : kPlaceFields) {
    if (const auto value = step.*field) table.setNumber(name, *value);
  }
  return table;
}

RecordTable toTable(const JudgeStep& step) {
  RecordTable circles;
  for (const auto& [ball, circle] : step.position) {
    // The ball is a text key here, "3" and not 3, and `readJudgeStep` looks it up the same way.
    // The circle becomes a list of exactly three numbers: x, y, r.
    circles.setTable(std::to_string(ball), numberList(std::array{circle.x, circle.y, circle.r}));
  }
  RecordTable table;
  if (!step.position.empty()) table.setTable("position", circles);
  // Written even when the list is empty, since an empty list forbids every drop while a missing
  // one allows any.
  if (step.inball) table.setTable("inball", numberList(*step.inball));
  table.setTable("lockhole", numberList(step.lockhole));
  if (step.locktech) {
    RecordTable lock;
    lock.setTable("area", {});
    // A false flag is left out; the reader takes a lock without the key as false.
    if (step.locktech->flag) lock.setFlag("flag", true);
    table.setTable("locktech", lock);
  }
  if (step.kball) {
    // Only one list is written. `and_` comes first when it is set, the same choice that `balls()`
    // makes, so key and numbers belong together.
    table.setTable("kball", RecordTable().setTable(step.kball->and_ ? "and" : "or", numberList(step.kball->balls())));
  }
  return table;
}

template <class Step>
RecordTable stepList(const std::vector<Step>& steps) {
  RecordTable list;
  for (double index = 1; const Step& step : steps) list.setTable(index++, toTable(step));
  return list;
}

/// Ends the line after each key whose value is no table.
std::string breakAfterPlainValues(std::string_view line) {
  std::string text;
  bool inValue = false;
  for (const char letter : line) {
    text += letter;
    // Tested before `inValue` is updated, so the comma that closes a value still counts as part of
    // it. In `a=1,b={2,3},` the line ends after `1,`, but not after `2,`, because the brace has
    // cleared the flag. The comma after the closing brace is left to `breakIntoLines`.
    if (letter == ',' && inValue) text += '\n';
    if (letter == '=' || letter == ',' || letter == '{') inValue = letter == '=';
  }
  return text;
}

std::string breakIntoLines(std::string_view line) {
  // The order matters, as each replacement works on the result of the one before. An empty table
  // `{}` becomes `{`, two line ends and `}` after the first two, the doubled line end is then
  // halved, and only then does the fifth find its pattern and restore `{}`.
  constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kReplacements{
      {{"{", "{\n"}, {"}", "\n}"}, {"},", "},\n"}, {"\n\n", "\n"}, {"{\n}", "{}"}, {"=", " = "}}};
  std::string text = breakAfterPlainValues(line);
  for (const auto& [from, to] : kReplacements) text = base::replaceAll(text, from, to);
  return text;
}

// Reading

template <class Number>
std::optional<std::vector<Number>> readNumbers(const RecordTable* list) {
  // A missing list stays distinct from an empty one; `inball` depends on the difference.
  if (list == nullptr) return std::nullopt;
  std::vector<Number> numbers;
  // Stops at the first index where `wideInteger` finds nothing, so entries behind a gap in the
  // numbering are not read.
  for (double index = 1; list->wideInteger(index); ++index) {
    if constexpr (std::is_integral_v<Number>) {
      // An entry that does not fit `integer` keeps its place as -1, which is the number of no ball
      // and no pocket.
      numbers.push_back(list->integer(index).value_or(-1));
    } else {
      numbers.push_back(list->number(index).value_or(0));
    }
  }
  return numbers;
}

DemoStep readDemoStep(const RecordTable& table) {
  DemoStep step;
  step.type = table.text("type").value_or("");
  for (const auto& [name, field] : kStrokeFields) step.*field = table.integer(name);
  for (const auto& [name, field] : kPlaceFields) step.*field = table.number(name);
  return step;
}

JudgeStep readJudgeStep(const RecordTable& table) {
  JudgeStep step;
  const RecordTable* circles = table.table("position");
  // Asks for each possible ball by name instead of walking the table, so keys outside 0 to
  // `kBallCount` - 1 are passed over.
  for (int ball = 0; circles != nullptr && ball < physics::kBallCount; ++ball) {
    const auto circle = readNumbers<double>(circles->table(std::to_string(ball)));
    // The size is checked before the three elements are indexed; a circle with more or fewer
    // numbers is left out.
    if (circle && circle->size() == 3) step.position[ball] = {(*circle)[0], (*circle)[1], (*circle)[2]};
  }
  step.inball = readNumbers<int>(table.table("inball"));
  step.lockhole = readNumbers<int>(table.table("lockhole")).value_or(std::vector<int>{});
  if (const RecordTable* lock = table.table("locktech")) step.locktech = {lock->flag("flag").value_or(false)};
  if (const RecordTable* rule = table.table("kball")) {
    step.kball = {readNumbers<int>(rule->table("and")), readNumbers<int>(rule->table("or"))};
  }
  return step;
}

template <class Step>
std::vector<Step> readSteps(const RecordTable* list, Step (*read)(const RecordTable&)) {
  std::vector<Step> steps;
  // A missing list gives no steps, and a gap ends the list, as in `readNumbers`.
  for (double index = 1; list != nullptr && list->table(index) != nullptr; ++index) {
    steps.push_back(read(*list->table(index)));
  }
  return steps;
}

}  // namespace

std::string levelToText(const LevelTable& level) {
  RecordTable looks;
  // The keys are numbers here, unlike the text keys of `position`; `levelFromText` asks for them
  // as numbers too.
  for (const auto& [ball, image] : level.ball_res) looks.setText(static_cast<double>(ball), image);
  RecordTable table;
  table.setNumber("ball_tot", level.ball_tot)
      .setTable("ball_map", numberList(level.ball_map))
      .setNumber("ball_tot_red", level.ball_tot_red)
      .setTable("ball_res", looks)
      .setNumber("time", level.time)
      .setNumber("pole", level.pole)
      .setFlag("queue", level.queue)
      .setNumber("current", level.current);
  if (level.ball_map_flag != 0) table.setNumber("ball_map_flag", level.ball_map_flag);
  if (level.RuleRes) table.setText("RuleRes", *level.RuleRes);
  table.setTable("judge_map", stepList(level.judge_map)).setTable("action", stepList(level.action));
  return breakIntoLines(table.serialise());
}

std::optional<LevelTable> levelFromText(std::string_view text) {
  const std::optional<RecordTable> table = RecordTable::parse(text);
  if (!table) return std::nullopt;

  LevelTable level;
  // The fallback is the value that the fresh `level` already holds, so the defaults live in the
  // struct alone: text without `pole` gives 1.
  level.ball_tot = table->integer("ball_tot").value_or(level.ball_tot);
  level.ball_tot_red = table->integer("ball_tot_red").value_or(level.ball_tot_red);
  level.ball_map = readNumbers<double>(table->table("ball_map")).value_or(std::vector<double>{});
  level.ball_map_flag = static_cast<physics::BallMask>(table->integer("ball_map_flag").value_or(0));
  const RecordTable* looks = table->table("ball_res");
  for (int ball = 0; looks != nullptr && ball < physics::kBallCount; ++ball) {
    if (const auto image = looks->text(static_cast<double>(ball))) level.ball_res[ball] = *image;
  }
  level.judge_map = readSteps(table->table("judge_map"), readJudgeStep);
  level.action = readSteps(table->table("action"), readDemoStep);
  level.time = table->number("time").value_or(level.time);
  level.pole = table->integer("pole").value_or(level.pole);
  level.queue = table->flag("queue").value_or(level.queue);
  level.current = table->integer("current").value_or(level.current);
  level.RuleRes = table->text("RuleRes");
  // Elsewhere an empty `ball_map` stands for the default rack, but text for the editor has to
  // place its balls itself.
  if (level.ball_map.empty()) return std::nullopt;
  return parseLevel(levelToJson(level));  // It has to pass what a shipped level passes.
}

}  // namespace rozu
