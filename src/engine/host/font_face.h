#pragma once

#include <memory>
#include <string>
#include <string_view>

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
  /// White, with the coverage as its alpha.
  Bitmap bitmap;
  /// From the pen to the bitmap's top-left corner, in whole pixels.
  Vec2 offset;
};

class FontFace;
using FontFacePtr = std::shared_ptr<FontFace>;

/// A TrueType or OpenType face. Sizes are the pixels of one em across and down, and need not be whole.
/// Characters that the face lacks come from its fallback face, and failing that are its "missing" box.
class FontFace {
 public:
  /// Null when the file, which is mapped rather than read, is missing or no font.
  [[nodiscard]] static FontFacePtr fromFile(const std::string& path, FontFacePtr fallback = nullptr);

  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;
  ~FontFace();

  /// Whether this face or a fallback has the character.
  [[nodiscard]] bool has(char32_t codePoint) const;
  [[nodiscard]] LineMetrics lineMetrics(Size em) const;
  /// The pen's step. It is not rounded, so a text takes the same room at whatever size it is rasterised.
  [[nodiscard]] double advance(char32_t codePoint, Size em) const;
  [[nodiscard]] double advance(std::u32string_view text, Size em) const;
  /// What the pen moves by between two neighbours, on top of the first one's advance; negative for "AV".
  [[nodiscard]] double kerning(char32_t left, char32_t right, Size em) const;
  /// `shift` moves the outline right by a fraction of a pixel first.
  [[nodiscard]] Glyph rasterise(char32_t codePoint, Size em, double shift = 0) const;

 private:
  struct FreeType;
  FontFace(std::unique_ptr<FreeType> freeType, FontFacePtr fallback);
  [[nodiscard]] const FontFace& faceFor(char32_t codePoint) const;

  std::unique_ptr<FreeType> freeType_;
  FontFacePtr fallback_;
};

}  // namespace kivo
