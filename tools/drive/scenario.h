#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace drive {

/// A step that could not be done, or an expectation that did not hold.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// One line of a scenario.
struct Step {
  /// "FILE:LINE".
  std::string place;
  /// Where the file that holds the line lies, for the files that a step names beside it.
  std::filesystem::path folder;
  std::string verb;
  /// All that follows the verb.
  std::string text;
  /// The same, cut at blanks.
  std::vector<std::string> words;

  /// These throw a Failure when the word is missing or is no number.
  [[nodiscard]] const std::string& word(std::size_t index) const;
  [[nodiscard]] double number(std::size_t index) const;
  [[nodiscard]] int integer(std::size_t index) const;

  [[nodiscard]] bool isNumber(std::size_t index) const;
  /// The words from `index` on, as they stand in the line.
  [[nodiscard]] std::string textFrom(std::size_t index) const;
};

/// The steps of a file, each `include FILE [ARGUMENT...]` replaced by the steps of that file. It is looked for beside
/// the one that names it and then in each "include" folder further up; $1 to $9 in it stand for the arguments, $* for
/// all.
[[nodiscard]] std::vector<Step> readScenario(const std::filesystem::path& file);

}  // namespace drive
