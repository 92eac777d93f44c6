#include "engine/host/font_face.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_OUTLINE_H

namespace kivo {
namespace {

/// FreeType counts in 64ths of a pixel.
FT_F26Dot6 toSubpixels(double pixels) { return std::lround(pixels * 64); }

/// No glyph that text needs is wider or taller than this many ems. A damaged face can ask for any size, and drawing
/// one of thousands of pixels across would take minutes and gigabytes.
constexpr double kMostEms = 8;

bool isOfTextSize(const FT_Outline& outline, Size em) {
  FT_BBox box;
  FT_Outline_Get_CBox(&outline, &box);
  const double most = kMostEms * std::max(em.width, em.height) * 64;
  return static_cast<double>(box.xMax) - static_cast<double>(box.xMin) <= most &&
         static_cast<double>(box.yMax) - static_cast<double>(box.yMin) <= most;
}

}  // namespace

/// A library of its own for each face keeps faces independent, and costs little.
struct FontFace::FreeType {
  FreeType() { FT_Init_FreeType(&library); }
  FreeType(const FreeType&) = delete;
  FreeType& operator=(const FreeType&) = delete;
  ~FreeType() { FT_Done_FreeType(library); }

  [[nodiscard]] bool usable() const { return face && FT_IS_SCALABLE(face); }
  [[nodiscard]] double inEms(FT_Pos fontUnits) const { return static_cast<double>(fontUnits) / face->units_per_EM; }

  /// Null when the glyph cannot be drawn.
  FT_GlyphSlot render(char32_t codePoint, Size em, double shift) {
    if (em != currentEm && FT_Set_Char_Size(face, toSubpixels(em.width), toSubpixels(em.height), 0, 0) != 0)
      return nullptr;
    currentEm = em;
    // Light hinting sharpens horizontal edges and leaves widths alone.
    if (FT_Load_Char(face, codePoint, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return nullptr;
    if (!isOfTextSize(face->glyph->outline, em)) return nullptr;
    FT_Outline_Translate(&face->glyph->outline, toSubpixels(shift), 0);
    return FT_Render_Glyph(face->glyph, FT_RENDER_MODE_LIGHT) == 0 ? face->glyph : nullptr;
  }

  FT_Library library = nullptr;
  FT_Face face = nullptr;
  Size currentEm;
  std::unordered_map<char32_t, double> advancesInEms;
};

FontFacePtr FontFace::fromFile(const std::string& path, FontFacePtr fallback) {
  auto freeType = std::make_unique<FreeType>();
  FT_New_Face(freeType->library, path.c_str(), 0, &freeType->face);
  return freeType->usable() ? FontFacePtr(new FontFace(std::move(freeType), std::move(fallback))) : nullptr;
}

FontFace::FontFace(std::unique_ptr<FreeType> freeType, FontFacePtr fallback)
    : freeType_(std::move(freeType)), fallback_(std::move(fallback)) {}

FontFace::~FontFace() = default;

const FontFace& FontFace::faceFor(char32_t codePoint) const {
  const bool own = FT_Get_Char_Index(freeType_->face, codePoint) != 0;
  return !own && fallback_ && fallback_->has(codePoint) ? fallback_->faceFor(codePoint) : *this;
}

bool FontFace::has(char32_t codePoint) const {
  return FT_Get_Char_Index(freeType_->face, codePoint) != 0 || (fallback_ && fallback_->has(codePoint));
}

LineMetrics FontFace::lineMetrics(Size em) const {
  const auto pixels = [&](FT_Pos fontUnits) { return freeType_->inEms(fontUnits) * em.height; };
  const FT_FaceRec& face = *freeType_->face;
  return {pixels(face.height), pixels(face.ascender), pixels(face.descender)};
}

double FontFace::advance(char32_t codePoint, Size em) const {
  const auto [known, isNew] = freeType_->advancesInEms.try_emplace(codePoint);
  if (isNew) {
    const FreeType& owner = *faceFor(codePoint).freeType_;
    FT_Fixed fontUnits = 0;
    FT_Get_Advance(owner.face, FT_Get_Char_Index(owner.face, codePoint), FT_LOAD_NO_SCALE, &fontUnits);
    known->second = owner.inEms(fontUnits);
  }
  return known->second * em.width;
}

double FontFace::advance(std::u32string_view text, Size em) const {
  double width = 0;
  for (const char32_t codePoint : text) width += advance(codePoint, em);
  return width;
}

double FontFace::kerning(char32_t left, char32_t right, Size em) const {
  FT_Face face = freeType_->face;
  FT_Vector fontUnits{};
  FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_UNSCALED, &fontUnits);
  return freeType_->inEms(fontUnits.x) * em.width;
}

Glyph FontFace::rasterise(char32_t codePoint, Size em, double shift) const {
  const FT_GlyphSlotRec* slot = faceFor(codePoint).freeType_->render(codePoint, em, shift);
  if (!slot) return {};

  const FT_Bitmap& coverage = slot->bitmap;
  Bitmap bitmap(static_cast<int>(coverage.width), static_cast<int>(coverage.rows));
  for (int y = 0; y < bitmap.height(); ++y) {
    const unsigned char* row = coverage.buffer + static_cast<std::ptrdiff_t>(y) * coverage.pitch;
    for (int x = 0; x < bitmap.width(); ++x) bitmap.at(x, y) = {row[x], row[x], row[x], row[x]};
  }
  return {std::move(bitmap), {static_cast<double>(slot->bitmap_left), static_cast<double>(-slot->bitmap_top)}};
}

}  // namespace kivo
