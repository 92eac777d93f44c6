/*
 * Turns characters and glyph numbers into pixel metrics and bitmaps, with FreeType for measuring
 * and drawing and HarfBuzz for shaping. A character goes through `faceFor`, which picks this face,
 * a fallback or the finder's face; its glyph number is then looked up in the face picked, since
 * numbers differ between faces. Kerning and shaping stay in this face. Advances and line metrics
 * are held without a size and multiplied by the em last. The methods are const, yet they change
 * the state behind `freeType_`: the current size, the glyph slot, the cached advances and the
 * HarfBuzz font.
 */
#include "engine/host/font_face.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb.h>

namespace kivo {
namespace {

/// FreeType counts in 64ths of a pixel.
FT_F26Dot6 toSubpixels(double pixels) { return std::lround(pixels * 64); }

/// No glyph that text needs is wider or taller than this many ems. A damaged face can ask for any size, and drawing
/// one of thousands of pixels across would take minutes and gigabytes.
constexpr double kMostEms = 8;

bool isOfTextSize(const FT_Outline& outline, Size em) {
  FT_BBox box;
  // The control box also encloses the curves' control points, so it is never smaller than the
  // outline and is cheap to find. At an em of 16 the limit is 8 * 16 * 64 = 8192 subpixels, or 128
  // pixels.
  FT_Outline_Get_CBox(&outline, &box);
  const double most = kMostEms * std::max(em.width, em.height) * 64;
  return static_cast<double>(box.xMax) - static_cast<double>(box.xMin) <= most &&
         static_cast<double>(box.yMax) - static_cast<double>(box.yMin) <= most;
}

/// FreeType's colour bitmaps are premultiplied blue, green, red and alpha.
Bitmap fromBgra(const FT_Bitmap& source) {
  Bitmap bitmap(static_cast<int>(source.width), static_cast<int>(source.rows));
  for (int y = 0; y < bitmap.height(); ++y) {
    // Rows are stepped by the pitch, not by four times the width, because a row may be padded.
    const unsigned char* row = source.buffer + static_cast<std::ptrdiff_t>(y) * source.pitch;
    for (int x = 0; x < bitmap.width(); ++x) {
      const unsigned char* texel = row + static_cast<std::ptrdiff_t>(x) * 4;
      bitmap.at(x, y) = {texel[2], texel[1], texel[0], texel[3]};
    }
  }
  return bitmap;
}

/// Each pixel of the result is the mean of the source pixels that its square covers, sampled on a fine grid.
Bitmap scaled(const Bitmap& source, double factor) {
  const int width = std::max(1, static_cast<int>(std::lround(source.width() * factor)));
  const int height = std::max(1, static_cast<int>(std::lround(source.height() * factor)));
  // This gives about two samples to a source pixel each way: a factor of 0.5 takes 4 by 4 samples,
  // and one of 2 or more takes a single sample. The cap of 16 bounds the work for tiny factors.
  const int samples = std::clamp(static_cast<int>(std::ceil(2 / factor)), 1, 16);
  Bitmap result(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      int sum[4] = {0, 0, 0, 0};
      for (int j = 0; j < samples; ++j) {
        for (int i = 0; i < samples; ++i) {
          // Samples lie at the centres of their cells. At a factor of 0.5 the four samples of x =
          // 0 land on source columns 0, 0, 1 and 1. Rounding the width up can carry the last ones
          // past the edge, as 3 columns become 2, hence the clamp.
          const int sx = std::min(source.width() - 1, static_cast<int>((x + (i + 0.5) / samples) / factor));
          const int sy = std::min(source.height() - 1, static_cast<int>((y + (j + 0.5) / samples) / factor));
          const Pixel& pixel = source.at(sx, sy);
          sum[0] += pixel.r, sum[1] += pixel.g, sum[2] += pixel.b, sum[3] += pixel.a;
        }
      }
      // The channels are already multiplied by alpha, so a plain mean lets no colour bleed in from
      // transparent pixels.
      const auto mean = [&](int total) { return static_cast<std::uint8_t>(total / (samples * samples)); };
      result.at(x, y) = {mean(sum[0]), mean(sum[1]), mean(sum[2]), mean(sum[3])};
    }
  }
  return result;
}

}  // namespace

/// A library of its own for each face keeps faces independent, and costs little.
struct FontFace::FreeType {
  FreeType() { FT_Init_FreeType(&library); }
  FreeType(const FreeType&) = delete;
  FreeType& operator=(const FreeType&) = delete;
  ~FreeType() {
    if (harfBuzz) hb_font_destroy(harfBuzz);
    // This also closes the face, which belongs to the library.
    FT_Done_FreeType(library);
  }

  /// A face of colour bitmaps has a few fixed sizes, which are scaled to the size asked for.
  [[nodiscard]] bool bitmapped() const { return face && !FT_IS_SCALABLE(face); }
  // Also false when the file could not be opened and `face` is still null. `render` relies on the
  // last test when it selects strike `num_fixed_sizes - 1`.
  [[nodiscard]] bool usable() const {
    return face && (FT_IS_SCALABLE(face) || (FT_HAS_COLOR(face) && face->num_fixed_sizes > 0));
  }
  /// A face of bitmaps alone tells FreeType nothing of its units.
  [[nodiscard]] double inEms(FT_Pos fontUnits) {
    // Zero means not yet known. HarfBuzz reads the number from the font file itself.
    if (unitsPerEm == 0)
      unitsPerEm = face->units_per_EM > 0 ? face->units_per_EM : hb_face_get_upem(hb_font_get_face(shaper()));
    return static_cast<double>(fontUnits) / unitsPerEm;
  }

  /// Null when the glyph cannot be drawn. A bitmap's size is that of the face's largest strike.
  FT_GlyphSlot render(FT_UInt index, Size em, double shift) {
    // The face has a single glyph slot, so the result holds only until the next glyph is loaded.
    if (bitmapped()) {
      if (FT_Select_Size(face, face->num_fixed_sizes - 1) != 0) return nullptr;
      currentEm = {};
      return FT_Load_Glyph(face, index, FT_LOAD_COLOR) == 0 && face->glyph->bitmap.buffer ? face->glyph : nullptr;
    }
    // Resolutions of 0 stand for 72 dots per inch, where a point is one pixel. The size stays set
    // on the face, so a run of glyphs of one size sets it once.
    if (em != currentEm && FT_Set_Char_Size(face, toSubpixels(em.width), toSubpixels(em.height), 0, 0) != 0)
      return nullptr;
    currentEm = em;
    // Light hinting sharpens horizontal edges and leaves widths alone.
    if (FT_Load_Glyph(face, index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0) return nullptr;
    // The test must come before rendering, which allocates the bitmap.
    if (!isOfTextSize(face->glyph->outline, em)) return nullptr;
    // The outline moves before it is turned into coverage, so a shift of 0.25, or 16 subpixels,
    // changes the antialiasing itself.
    FT_Outline_Translate(&face->glyph->outline, toSubpixels(shift), 0);
    return FT_Render_Glyph(face->glyph, FT_RENDER_MODE_LIGHT) == 0 ? face->glyph : nullptr;
  }

  /// In font units, made on first need: only texts that need shaping use it.
  hb_font_t* shaper() {
    if (!harfBuzz) {
      hb_blob_t* blob = hb_blob_create_from_file(path.c_str());
      hb_face_t* shaped = hb_face_create(blob, static_cast<unsigned>(index));
      harfBuzz = hb_font_create(shaped);
      // The font holds its own reference to the face, and the face to the blob, so destroying the
      // font later frees all three.
      hb_face_destroy(shaped);
      hb_blob_destroy(blob);
    }
    return harfBuzz;
  }

  [[nodiscard]] double advanceInEms(FT_UInt glyph) {
    FT_Fixed fontUnits = 0;
    // For a face of bitmaps, FreeType's answer is dropped even when it succeeds, and the advance
    // comes from the font's tables in font units.
    if (FT_Get_Advance(face, glyph, FT_LOAD_NO_SCALE, &fontUnits) != 0 || bitmapped())
      fontUnits = hb_font_get_glyph_h_advance(shaper(), glyph);
    return inEms(fontUnits);
  }

  FT_Library library = nullptr;
  FT_Face face = nullptr;
  std::string path;
  int index = 0;
  // The size last given to FreeType for outlines.
  Size currentEm;
  // Advances of characters asked of this face, including those that another face draws. In ems,
  // one entry serves every size.
  std::unordered_map<char32_t, double> advancesInEms;
  hb_font_t* harfBuzz = nullptr;
  unsigned unitsPerEm = 0;
};

FontFacePtr FontFace::fromFile(const std::string& path, FontFacePtr fallback, std::shared_ptr<FaceFinder> finder,
                               int index) {
  auto freeType = std::make_unique<FreeType>();
  FT_New_Face(freeType->library, path.c_str(), index, &freeType->face);
  freeType->path = path;
  freeType->index = index;
  // A failed open leaves the face null, which `usable` reports. The constructor is private, so
  // `std::make_shared` cannot be used.
  return freeType->usable() ? FontFacePtr(new FontFace(std::move(freeType), std::move(fallback), std::move(finder)))
                            : nullptr;
}

FontFace::FontFace(std::unique_ptr<FreeType> freeType, FontFacePtr fallback, std::shared_ptr<FaceFinder> finder)
    : freeType_(std::move(freeType)), fallback_(std::move(fallback)), finder_(std::move(finder)) {}

FontFace::~FontFace() = default;

const FontFace& FontFace::chainFaceFor(char32_t codePoint) const {
  const bool own = FT_Get_Char_Index(freeType_->face, codePoint) != 0;
  // Goes down the chain only when some face there has the character. Otherwise this face answers,
  // and its glyph 0 is the "missing" box.
  return !own && fallback_ && fallback_->covers(codePoint) ? fallback_->chainFaceFor(codePoint) : *this;
}

bool FontFace::covers(char32_t codePoint) const {
  return FT_Get_Char_Index(freeType_->face, codePoint) != 0 || (fallback_ && fallback_->covers(codePoint));
}

bool FontFace::has(char32_t codePoint) const {
  if (covers(codePoint)) return true;
  const FontFacePtr found = faceFor(codePoint);
  // `faceFor` gives this very face when the finder has nothing, so that answer does not count as
  // having the character.
  return found.get() != this && found->covers(codePoint);
}

FontFacePtr FontFace::faceFor(char32_t codePoint) const {
  // Controls, such as a tab or a carriage return, have no glyph in any face.
  const bool control = codePoint < 0x20 || (codePoint >= 0x7f && codePoint < 0xa0);
  if (!control && finder_ && !covers(codePoint)) {
    // The finder is told whether this face is bold, so that the substitute can match it.
    const bool bold = (freeType_->face->style_flags & FT_STYLE_FLAG_BOLD) != 0;
    if (auto found = finder_->faceFor(codePoint, bold)) return found;
  }
  // The result shares ownership, so the caller can keep a fallback beyond this face's life.
  return std::const_pointer_cast<FontFace>(chainFaceFor(codePoint).shared_from_this());
}

LineMetrics FontFace::lineMetrics(Size em) const {
  // All three measures are vertical, so only the em's height counts: a descender of -512 in 2048
  // units at a height of 16 is -4 pixels.
  const auto pixels = [&](FT_Pos fontUnits) { return freeType_->inEms(fontUnits) * em.height; };
  const FT_FaceRec& face = *freeType_->face;
  return {pixels(face.height), pixels(face.ascender), pixels(face.descender)};
}

double FontFace::advance(char32_t codePoint, Size em) const {
  const auto [known, isNew] = freeType_->advancesInEms.try_emplace(codePoint);
  if (isNew) {
    const FontFacePtr owner = faceFor(codePoint);
    // The owner converts with its own units per em, which may differ from this face's.
    known->second = owner->freeType_->advanceInEms(FT_Get_Char_Index(owner->freeType_->face, codePoint));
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
  // Both characters are looked up in this face, even if another one draws them. On failure the
  // vector stays zero, which means no kerning.
  FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_UNSCALED, &fontUnits);
  return freeType_->inEms(fontUnits.x) * em.width;
}

Glyph FontFace::rasterise(GlyphId glyph, Size em, double shift) const {
  // Keeps a face from the finder alive while its glyph slot is read below. It stays null for a
  // glyph by number.
  FontFacePtr owner;
  FT_UInt index = glyph.value;
  if (!glyph.isIndex) {
    owner = faceFor(glyph.value);
    index = FT_Get_Char_Index(owner->freeType_->face, glyph.value);
  }
  FreeType& freeType = *(owner ? owner->freeType_ : freeType_);
  const FT_GlyphSlotRec* slot = freeType.render(index, em, shift);
  if (!slot) return {};

  const FT_Bitmap& coverage = slot->bitmap;
  // FreeType measures the top upward from the baseline, while y grows downward here: a top of 12
  // becomes -12.
  const Vec2 offset{static_cast<double>(slot->bitmap_left), static_cast<double>(-slot->bitmap_top)};
  if (coverage.pixel_mode == FT_PIXEL_MODE_BGRA) {
    // An em 32 high drawn from a strike of 128 pixels gives 0.25. The shift plays no part in
    // colour bitmaps.
    const double factor = em.height / static_cast<double>(freeType.face->size->metrics.y_ppem);
    const double most = kMostEms * std::max(em.width, em.height);
    // Written as a negation so that a factor that is not a number fails too. The size is checked
    // before `scaled` allocates the result.
    if (!(factor > 0 && factor < 1e3) || coverage.width * factor > most || coverage.rows * factor > most) return {};
    return {scaled(fromBgra(coverage), factor), {std::round(offset.x * factor), std::round(offset.y * factor)}, true};
  }
  if (coverage.pixel_mode != FT_PIXEL_MODE_GRAY) return {};
  Bitmap bitmap(static_cast<int>(coverage.width), static_cast<int>(coverage.rows));
  for (int y = 0; y < bitmap.height(); ++y) {
    const unsigned char* row = coverage.buffer + static_cast<std::ptrdiff_t>(y) * coverage.pitch;
    // White multiplied by its alpha: a coverage of 128 gives 128 in all four channels.
    for (int x = 0; x < bitmap.width(); ++x) bitmap.at(x, y) = {row[x], row[x], row[x], row[x]};
  }
  return {std::move(bitmap), offset};
}

std::vector<ShapedGlyph> FontFace::shape(std::u32string_view text, std::size_t start, std::size_t length,
                                         bool rightToLeft, Size em) const {
  hb_font_t* font = freeType_->shaper();
  hb_buffer_t* buffer = hb_buffer_create();
  // HarfBuzz gets the whole text and shapes only the range, so letters at its ends can join by
  // their neighbours. Clusters count from the start of `text`, not from `start`.
  hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()),
                      static_cast<unsigned>(start), static_cast<int>(length));
  hb_buffer_set_direction(buffer, rightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  // Fills in the script and language from the text, and keeps the direction set above.
  hb_buffer_guess_segment_properties(buffer);
  hb_shape(font, buffer, nullptr, 0);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
  const double across = freeType_->inEms(1) * em.width;
  const double down = freeType_->inEms(1) * em.height;
  std::vector<ShapedGlyph> glyphs(count);
  for (unsigned i = 0; i < count; ++i) {
    // After shaping, `codepoint` holds a glyph number of this face, no longer a character.
    // HarfBuzz's y grows upward, so it is negated.
    glyphs[i] = {infos[i].codepoint,
                 infos[i].cluster,
                 positions[i].x_advance * across,
                 {positions[i].x_offset * across, -positions[i].y_offset * down}};
  }
  // The infos and positions belong to the buffer, so it goes only after they are copied.
  hb_buffer_destroy(buffer);
  return glyphs;
}

}  // namespace kivo
