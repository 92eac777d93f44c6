#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/color.h"

namespace kivo {

/// UTF-8 text whose colour may change along the way.
///
/// A string converts to it letter for letter, bars included, so a nickname can never be mistaken for markup and needs
/// no escaping. Colour codes count only where they are asked for: `markup("|cffffff00") + name`.
class StyledText {
 public:
  struct Run {
    /// Absent keeps the colour of the run before.
    std::optional<Color> color;
    std::string text;

    friend bool operator==(const Run&, const Run&) = default;
  };

  StyledText() = default;
  StyledText(std::string plain) : runs_{{std::nullopt, std::move(plain)}} {}
  StyledText(std::string_view plain) : StyledText(std::string(plain)) {}
  StyledText(const char* plain) : StyledText(std::string(plain)) {}
  /// Whatever is appended takes the colour too.
  explicit StyledText(const Color& color, std::string plain = {}) : runs_{{color, std::move(plain)}} {}

  [[nodiscard]] const std::vector<Run>& runs() const { return runs_; }
  /// Without its colours.
  [[nodiscard]] std::string plain() const;

  StyledText& operator+=(const StyledText& more);
  friend StyledText operator+(StyledText text, const StyledText& more) {
    text += more;
    return text;
  }
  friend bool operator==(const StyledText&, const StyledText&) = default;

 private:
  std::vector<Run> runs_;
};

/// Reads our own colour markup: "|cAARRGGBB" colours what follows, "||" is one bar, and a bar before anything else is
/// dropped together with it. A code that is no colour is skipped; one that is cut short ends the text. Never throws.
[[nodiscard]] StyledText markup(std::string_view source);

}  // namespace kivo
