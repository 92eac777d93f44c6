/*
 * Turns a scenario file into a flat list of steps, with the steps of included files in place of
 * each include line. `appendSteps` puts the arguments into the raw text, cuts it into lines and
 * calls itself for includes, all adding to one list in reading order. Includes are thus resolved
 * before the caller gets a single step. The accessors of `Step` then check words and numbers when
 * a step asks for them.
 */
#include "drive/scenario.h"

#include <span>

#include <fmt/format.h>

#include "base/disk.h"
#include "base/text.h"

namespace drive {
namespace {

using Path = std::filesystem::path;

// The scenario itself is at depth 0, so includes are followed down to depth 8, and depth 9 stops a
// file that includes itself.
constexpr int kDeepestInclude = 8;

Step parseLine(std::string place, Path folder, std::string_view line) {
  // For a verb alone the gap is the end of the line, which leaves the text empty where `npos`
  // would make `substr` throw.
  const std::size_t gap = std::min(line.find(' '), line.size());
  Step step{std::move(place), std::move(folder), std::string(line.substr(0, gap)),
            std::string(base::trim(line.substr(gap)))};
  for (const std::string_view word : base::split(step.text, ' ')) {
    if (!word.empty()) step.words.emplace_back(word);
  }
  return step;
}

Path findInclude(const Path& includer, const Step& step) {
  // Made absolute so that the climb can pass the working directory. For /a/b/main it tries /a/b,
  // /a/b/include and /a/include, and ends before the root.
  Path folder = std::filesystem::absolute(includer).parent_path();
  if (std::filesystem::exists(folder / step.word(0))) return folder / step.word(0);
  for (; folder.has_relative_path(); folder = folder.parent_path()) {
    if (Path shared = folder / "include" / step.word(0); std::filesystem::exists(shared)) return shared;
  }
  throw Failure(fmt::format("{}: there is no {} to include", step.place, step.word(0)));
}

// Arguments replace plain text, before comments and verbs are recognised. A placeholder without an
// argument stays as written, and "$10" would be read as "$1" and a 0. `caller` is the chain of
// includes so far, giving places such as "main:3 > login:2".
void appendSteps(const Path& file, std::span<const std::string> arguments, const std::string& caller, int depth,
                 std::vector<Step>& steps) {
  std::optional<std::string> text = base::readFile(file);
  if (!text) throw Failure("cannot read " + file.string());
  if (depth > kDeepestInclude) throw Failure(file.string() + " includes itself");
  for (std::size_t i = 0; i < arguments.size(); ++i)
    text = base::replaceAll(*text, fmt::format("${}", i + 1), arguments[i]);
  text = base::replaceAll(*text, "$*", fmt::format("{}", fmt::join(arguments, " ")));

  int number = 0;
  for (const std::string_view raw : base::split(*text, '\n')) {
    // Blank lines and comments count too, so that places match the file.
    ++number;
    const std::string_view line = base::trim(raw);
    if (line.empty() || line.starts_with('#')) continue;
    Step step = parseLine(fmt::format("{}{}:{}", caller, file.filename().string(), number),
                          std::filesystem::absolute(file).parent_path(), line);
    if (step.verb == "include") {
      const Path included = findInclude(file, step);
      // `findInclude` has already thrown if there was no first word, so `subspan(1)` is valid.
      appendSteps(included, std::span(step.words).subspan(1), step.place + " > ", depth + 1, steps);
    } else {
      steps.push_back(std::move(step));
    }
  }
}

template <class Number>
Number numberOf(const std::string& word) {
  const auto number = base::parseNumber<Number>(word);
  if (!number) throw Failure(fmt::format("\"{}\" is not the number that this step needs", word));
  return *number;
}

}  // namespace

const std::string& Step::word(std::size_t index) const {
  if (index >= words.size()) throw Failure(fmt::format("{} needs at least {} argument(s)", verb, index + 1));
  return words[index];
}

double Step::number(std::size_t index) const { return numberOf<double>(word(index)); }

int Step::integer(std::size_t index) const { return numberOf<int>(word(index)); }

// A missing word is simply no number, so a step can probe for an optional argument without a
// Failure.
bool Step::isNumber(std::size_t index) const {
  return index < words.size() && base::parseNumber<double>(words[index]).has_value();
}

// Strips the leading words from the text instead of joining the later ones, which keeps the blanks
// between them: from 1, "5 a  b" gives "a  b". An index equal to the number of words gives an
// empty string, a larger one throws.
std::string Step::textFrom(std::size_t index) const {
  std::string_view rest = text;
  for (std::size_t i = 0; i < index; ++i) rest = base::trim(rest.substr(word(i).size()));
  return std::string(rest);
}

std::vector<Step> readScenario(const Path& file) {
  std::vector<Step> steps;
  appendSteps(file, {}, "", 0, steps);
  return steps;
}

}  // namespace drive
