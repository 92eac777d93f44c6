/*
 * Describes the art fonts as maps from a character to the name of its picture in a sheet. The font
 * functions differ in sheet, prefix, characters and width, and `named` builds the map for them. A
 * map is built anew at each call, and a character left out of a font's list has no entry in it.
 */
#include "game/dialogs/art_font/glyph_map.h"

#include <algorithm>
#include <array>

#include "base/text.h"

namespace rozu::glyphs {
namespace {

constexpr const char* kDigits = "0123456789";
constexpr const char* kTitleCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ ?~,.!";
constexpr const char* kChallengeSheet = "res://data/font/art/font_challenge.plist";

struct Sign {
  char character;
  const char* key;
};

// Signs whose pictures go by a word. A sign added to a font must be listed here too, unless its
// picture is named by the character itself.
constexpr auto kSigns = std::to_array<Sign>({{',', "douhao"},
                                             {'.', "juhao"},
                                             {'?', "wenhao"},
                                             {'!', "tanhao"},
                                             {'~', "bolang"},
                                             {':', "mohao"},
                                             {'+', "jiahao"},
                                             {'/', "divide"},
                                             {' ', "space"}});

// ',' gives "douhao", '7' gives "7" and 'K' gives "k". Capitals and small letters thus share a
// key, although the map still tells them apart as characters.
std::string keyOf(char character) {
  const auto* sign = std::ranges::find(kSigns, character, &Sign::character);
  return sign == kSigns.end() ? base::toLower({&character, 1}) : sign->key;
}

std::string digitsAnd(const char* more) { return std::string(kDigits) + more; }

}  // namespace

GlyphMap named(std::string sheet, const std::string& prefix, std::string_view characters, double width) {
  // A width of 0 means that there is no fixed advance, which `haveWidth` records.
  GlyphMap map{.sheet = std::move(sheet), .frames = {}, .width = width, .haveWidth = width == 0};
  // Takes one byte as one character, so the list must be ASCII. For `font_combo`, '3' becomes
  // "font_challenge_combo_3.png".
  for (const char character : characters)
    map.frames[static_cast<char32_t>(character)] = prefix + keyOf(character) + ".png";
  return map;
}

GlyphMap font_challenge() { return named(kChallengeSheet, "font_challenge_final_", kDigits, 60); }

GlyphMap font_challengeWhite() { return named(kChallengeSheet, "font_challenge_history_", kDigits, 30); }

GlyphMap font_combo() { return named(kChallengeSheet, "font_challenge_combo_", kDigits, 50); }

GlyphMap font_shool_level() {
  return named("res://data/font/art/font_schoollevel.plist", "font_schoollevel_", kDigits, 18);
}

GlyphMap font_newbienum() {
  return named("res://data/font/art/font_newbielevel.plist", "font_newbielevel_", kDigits, 37);
}

GlyphMap font_colornum1(NumberColor color) {
  struct Set {
    const char* prefix;
    const char* extras;
  };
  // Indexed by the colour's value, so the rows must keep the order of `NumberColor`. A new colour
  // needs a row here, or `at` throws.
  constexpr auto kSets = std::to_array<Set>({{"font_colornum1_red_", ""},
                                             {"font_colornum1_green_", ""},
                                             {"font_colornum1_yellow_", ""},
                                             {"font_colornum1_star_", "/"},
                                             {"font_colornum1_chip_", "K"}});
  const Set& set = kSets.at(static_cast<std::size_t>(color));
  // The extras are joined to the digits: the fourth set also maps '/' to
  // "font_colornum1_star_divide.png", and the fifth maps 'K' to "font_colornum1_chip_k.png".
  return named("res://data/font/art/font_colornum1.plist", set.prefix, digitsAnd(set.extras), 16);
}

GlyphMap font_achivement_title() {
  return named("res://data/font/art/font_achivement_title.plist", "font_achivement_title_", kTitleCharacters);
}

GlyphMap dialogTitle() {
  // Unlike the achievement titles above, dialog titles may also contain digits.
  return named("res://data/font/art/font_dialog_title.plist", "font_dialog_title_", digitsAnd(kTitleCharacters));
}

GlyphMap prizePool() { return named("res://ani/ui/ani_chipround.plist", "", digitsAnd(","), 24); }

// The prefix has no underscore at its end, so '5' is "font_money5.png". `ArtText` also takes its
// initial money advance from this width.
GlyphMap money() { return named("res://ani/ui/font_money.plist", "font_money", digitsAnd(",?"), 18); }

GlyphMap energyClock() { return named("res://ani/ui/ani_energy.plist", "energy_", digitsAnd(":+"), 14); }

}  // namespace rozu::glyphs
