#pragma once

#include <map>
#include <string>
#include <string_view>

namespace rozu {

/// Which frame of which sheet draws each character of a pre-drawn lettering.
struct GlyphMap {
  std::string sheet;
  std::map<char32_t, std::string> frames;
  /// From one glyph's centre to the next. `WordUtil` never uses it.
  double width = 0;
  /// Each glyph advances by its own width instead.
  bool haveWidth = false;
};

/// The game's letterings. Unless it says otherwise, each holds the digits.
namespace glyphs {

[[nodiscard]] GlyphMap font_challenge();
[[nodiscard]] GlyphMap font_challengeWhite();
[[nodiscard]] GlyphMap font_combo();
[[nodiscard]] GlyphMap font_shool_level();
[[nodiscard]] GlyphMap font_newbienum();

/// `Star` also has "/", and `Money` "K".
enum class NumberColor { Red, Green, Yellow, Star, Money };
[[nodiscard]] GlyphMap font_colornum1(NumberColor color);

/// Capitals, the blank and "?~,.!", but no digits.
[[nodiscard]] GlyphMap font_achivement_title();
/// Also capitals, the blank and "?~,.!".
[[nodiscard]] GlyphMap dialogTitle();
/// Also ",".
[[nodiscard]] GlyphMap prizePool();
/// Also "," and "?".
[[nodiscard]] GlyphMap money();
/// Also ":" and "+".
[[nodiscard]] GlyphMap energyClock();

/// Any sheet whose frames are named `prefix` + key + ".png". A digit's key is itself, a capital's its small letter, and
/// the signs ",.?!~:+/ " have their customary words.
[[nodiscard]] GlyphMap named(std::string sheet, const std::string& prefix, std::string_view characters,
                             double width = 0);

}  // namespace glyphs
}  // namespace rozu
