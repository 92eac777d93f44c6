#pragma once

#include <compare>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/bitmap.h"
#include "engine/host/geometry.h"

namespace kivo {

/// In pixels. The descender is measured upward from the baseline, so it is zero or negative.
struct LineMetrics {
  double lineHeight = 0;
  double ascender = 0;
  double descender = 0;
};

struct Glyph {
  /// White, with the coverage as its alpha; or, for a colour glyph such as an emoji, its own colours.
  Bitmap bitmap;
  /// From the pen to the bitmap's top-left corner, in whole pixels.
  Vec2 offset;
  bool colour = false;
};

/// What to draw of a face: a character, which the face's fallbacks may give, or one of the face's own glyphs by its
/// number, as shaping picks them.
struct GlyphId {
  std::uint32_t value = 0;
  bool isIndex = false;

  constexpr GlyphId() = default;
  // A character is the usual glyph.
  constexpr GlyphId(char32_t codePoint) : value(codePoint) {}  // NOLINT(google-explicit-constructor)
  [[nodiscard]] static constexpr GlyphId index(std::uint32_t number) {
    GlyphId glyph;
    glyph.value = number;
    glyph.isIndex = true;
    return glyph;
  }

  friend auto operator<=>(const GlyphId&, const GlyphId&) = default;
};

class FontFace;
using FontFacePtr = std::shared_ptr<FontFace>;

/// Finds a face for a character that a face and its fallbacks lack; null when there is none.
class FaceFinder {
 public:
  virtual ~FaceFinder() = default;
  [[nodiscard]] virtual FontFacePtr faceFor(char32_t codePoint, bool bold) = 0;
};

/// A glyph as shaping set it, in pixels: `cluster` is the place in the text of the first character that it stands for.
struct ShapedGlyph {
  std::uint32_t index = 0;
  std::size_t cluster = 0;
  double advance = 0;
  /// From the pen, y down.
  Vec2 offset;
};

/// A TrueType or OpenType face, or a face of colour bitmaps such as emoji. Sizes are the pixels of one em across and
/// down, and need not be whole. Characters that the face lacks come from its fallback face, then from its finder, and
/// failing that are its "missing" box.
class FontFace : public std::enable_shared_from_this<FontFace> {
 public:
  /// Null when the file, which is mapped rather than read, is missing or no font. `index` picks a face of a collection.
  [[nodiscard]] static FontFacePtr fromFile(const std::string& path, FontFacePtr fallback = nullptr,
                                            std::shared_ptr<FaceFinder> finder = nullptr, int index = 0);

  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;
  ~FontFace();

  /// Whether this face, a fallback or the finder has the character.
  [[nodiscard]] bool has(char32_t codePoint) const;
  /// Whether this face or one of its fallbacks has it, without asking the finder.
  [[nodiscard]] bool covers(char32_t codePoint) const;
  /// The face that draws the character: this one when none has it.
  [[nodiscard]] FontFacePtr faceFor(char32_t codePoint) const;
  [[nodiscard]] LineMetrics lineMetrics(Size em) const;
  /// The pen's step. It is not rounded, so a text takes the same room at whatever size it is rasterised.
  [[nodiscard]] double advance(char32_t codePoint, Size em) const;
  [[nodiscard]] double advance(std::u32string_view text, Size em) const;
  /// What the pen moves by between two neighbours, on top of the first one's advance; negative for "AV".
  [[nodiscard]] double kerning(char32_t left, char32_t right, Size em) const;
  /// `shift` moves the outline right by a fraction of a pixel first. A glyph by number is this face's own.
  [[nodiscard]] Glyph rasterise(GlyphId glyph, Size em, double shift = 0) const;

  /// Shapes the characters `start` to `start + length` of `text`, whose others are their context, in this face alone,
  /// from left to right or from right to left. The glyphs come in the order they are seen, from left to right.
  [[nodiscard]] std::vector<ShapedGlyph> shape(std::u32string_view text, std::size_t start, std::size_t length,
                                               bool rightToLeft, Size em) const;

 private:
  struct FreeType;
  FontFace(std::unique_ptr<FreeType> freeType, FontFacePtr fallback, std::shared_ptr<FaceFinder> finder);
  [[nodiscard]] const FontFace& chainFaceFor(char32_t codePoint) const;

  std::unique_ptr<FreeType> freeType_;
  FontFacePtr fallback_;
  std::shared_ptr<FaceFinder> finder_;
};

}  // namespace kivo
