/*
 * Finds a system font for a character by letting fontconfig sort the installed fonts, then ranking
 * those that have the character by `preference`. `faceFor` remembers the answer for each character
 * and weight, and `open` each face by file and index, so characters found in the same font share
 * one face. Failures are remembered as null in both maps and are not tried again.
 */
#include "engine/host/system_fonts.h"

#include <string_view>

#include <fontconfig/fontconfig.h>

namespace kivo {
namespace {

/// The blocks of pictographs that are drawn as emoji unless asked otherwise.
bool isEmoji(char32_t codePoint) {
  return (codePoint >= 0x1f000 && codePoint <= 0x1faff) || (codePoint >= 0x2600 && codePoint <= 0x27bf) ||
         (codePoint >= 0x2b00 && codePoint <= 0x2bff) || (codePoint >= 0x2300 && codePoint <= 0x23ff);
}

/// The higher the better; fontconfig's own order settles the rest, the weight among it.
int preference(FcPattern* font, bool emoji) {
  // A property that the font lacks leaves its variable untouched, so these defaults stand.
  FcBool colour = FcFalse;
  FcPatternGetBool(font, FC_COLOR, 0, &colour);
  FcChar8* family = nullptr;
  FcPatternGetString(font, FC_FAMILY, 0, &family);
  const std::string_view name = family ? reinterpret_cast<const char*>(family) : "";
  const int byFamily = name.starts_with("Noto Sans") ? 2 : name.starts_with("Noto") ? 1 : 0;
  // Colour outweighs any family: for an emoji, a colour face of another family scores 4 and a
  // plain "Noto Sans" 2. For other characters colour adds nothing.
  return (emoji && colour ? 4 : 0) + byFamily;
}

}  // namespace

SystemFonts::~SystemFonts() {
  if (config_) FcConfigDestroy(config_);
}

FontFacePtr SystemFonts::faceFor(char32_t codePoint, bool bold) {
  const auto [known, isNew] = chosen_.try_emplace({codePoint, bold});
  // `search` adds to `open_` but not to `chosen_`, so `known` still points at the new entry.
  if (isNew) known->second = search(codePoint, bold);
  return known->second;
}

FontFacePtr SystemFonts::search(char32_t codePoint, bool bold) {
  if (!configRead_) {
    // Set before the outcome is known, so that a failed load is not repeated for each character.
    configRead_ = true;
    config_ = FcInitLoadConfigAndFonts();
  }
  if (!config_) return nullptr;

  FcPattern* pattern = FcPatternCreate();
  FcCharSet* wanted = FcCharSetCreate();
  FcCharSetAddChar(wanted, codePoint);
  FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>("Noto Sans"));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(config_, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  // The untrimmed list is asked for, since trimming drops fonts that add no new characters, and
  // one of those may rank best here.
  FcFontSet* fonts = FcFontSort(config_, pattern, FcFalse, nullptr, &result);

  const bool emoji = isEmoji(codePoint);
  FontFacePtr best;
  int bestPreference = -1;
  for (int i = 0; fonts && i < fonts->nfont; ++i) {
    FcPattern* font = fonts->fonts[i];
    FcCharSet* has = nullptr;
    FcChar8* file = nullptr;
    int index = 0;
    // Sorting goes by closeness to the pattern, so fonts without the character are in the list
    // too.
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &has) != FcResultMatch || !FcCharSetHasChar(has, codePoint) ||
        FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch)
      continue;
    // Shaping reads OpenType's tables, which only TrueType and CFF faces have.
    FcChar8* format = nullptr;
    FcPatternGetString(font, FC_FONTFORMAT, 0, &format);
    const std::string_view kind = format ? reinterpret_cast<const char*>(format) : "";
    if (kind != "TrueType" && kind != "CFF") continue;
    FcPatternGetInteger(font, FC_INDEX, 0, &index);
    const int rank = preference(font, emoji);
    // On a tie the earlier font stays, which keeps fontconfig's order. Of ranks 0, 2, 1, 2 only
    // the first two are opened, if both open, and the second wins.
    if (rank <= bestPreference) continue;
    if (auto face = open(reinterpret_cast<const char*>(file), index)) {
      best = std::move(face);
      bestPreference = rank;
    }
  }
  // `file`, `format` and `has` belong to the patterns in this set, so they must not be used after
  // it is destroyed.
  if (fonts) FcFontSetDestroy(fonts);
  FcCharSetDestroy(wanted);
  FcPatternDestroy(pattern);
  return best;
}

FontFacePtr SystemFonts::open(const std::string& path, int index) {
  const auto [known, isNew] = open_.try_emplace({path, index});
  if (isNew) known->second = FontFace::fromFile(path, nullptr, nullptr, index);
  return known->second;
}

}  // namespace kivo
