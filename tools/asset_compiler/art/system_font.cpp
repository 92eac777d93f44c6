/*
 * Finds an installed font through Fontconfig and reads its measures with FreeType. The constructor
 * settles the file and opens the face; each measure then loads one glyph and divides its font
 * units by the units per em.
 */
#include "art/system_font.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace assets {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

// Fontconfig answers with the nearest font it has, so the match counts only if one of its family
// names equals the wanted one, ignoring case. The path belongs to the pattern and is copied before
// that is destroyed.
std::string findFile(const std::string& family, int weight, const Place& place) {
  const auto* wanted = reinterpret_cast<const FcChar8*>(family.c_str());
  const Pattern query(FcPatternCreate(), FcPatternDestroy);
  FcPatternAddString(query.get(), FC_FAMILY, wanted);
  FcPatternAddInteger(query.get(), FC_WEIGHT, FcWeightFromOpenType(weight));
  FcConfigSubstitute(nullptr, query.get(), FcMatchPattern);
  FcDefaultSubstitute(query.get());
  FcResult result{};
  const Pattern match(FcFontMatch(nullptr, query.get(), &result), FcPatternDestroy);

  FcChar8* text = nullptr;
  for (int i = 0; match && FcPatternGetString(match.get(), FC_FAMILY, i, &text) == FcResultMatch; ++i) {
    if (FcStrCmpIgnoreCase(text, wanted) == 0 && FcPatternGetString(match.get(), FC_FILE, 0, &text) == FcResultMatch) {
      return reinterpret_cast<const char*>(text);
    }
  }
  throw SourceError(place, fmt::format("the font '{}' is not installed", family));
}

}  // namespace

SystemFont::SystemFont(const std::string& family, int weight, const Place& place)
    : place_(place), file_(findFile(family, weight, place)) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) throw SourceError(place, "FreeType does not start");
  library_.reset(library, FT_Done_FreeType);
  FT_Face face = nullptr;
  if (FT_New_Face(library, file_.c_str(), 0, &face) != 0) throw SourceError(place, "cannot open " + file_);
  // face_ is declared after library_ and so is released first, as FreeType requires.
  face_.reset(face, FT_Done_Face);
}

void SystemFont::load(char32_t character) const {
  const FT_UInt glyph = FT_Get_Char_Index(face_.get(), character);
  // Index 0 means that the font lacks the character. Unscaled loading gives font units, so no size
  // need be set.
  if (glyph == 0 || FT_Load_Glyph(face_.get(), glyph, FT_LOAD_NO_SCALE) != 0) {
    throw SourceError(place_, fmt::format("{} has no U+{:04X}", face_->family_name, static_cast<unsigned>(character)));
  }
}

double SystemFont::advance(char32_t character) const {
  load(character);
  // 1200 units of 2000 to the em give 0.6.
  return static_cast<double>(face_->glyph->metrics.horiAdvance) / face_->units_per_EM;
}

// The top of an H stands for all capitals.
double SystemFont::capHeight() const {
  load(U'H');
  return static_cast<double>(face_->glyph->metrics.horiBearingY) / face_->units_per_EM;
}

}  // namespace assets
