#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/host/font_face.h"
#include "engine/host/presentation.h"
#include "engine/host/shaping.h"

namespace kivo {

enum class TextAlign { Left, Centre };

/// Plain text in the node's colour, rasterised for the window's own pixels. No markup is read, so it is safe for names
/// that players choose.
class NativeText final : public Presentation {
 public:
  /// `fontSize` is the em in stage units. A null face shows nothing. Names in any script are shaped and set in their
  /// directions.
  NativeText(FontFacePtr face, std::string text, double fontSize);

  void setText(std::string text);
  /// Breaks lines between words so that none is wider than `width`.
  void wrap(double width, TextAlign align = TextAlign::Left);

  void draw(Canvas& canvas) override;
  [[nodiscard]] Size size() const override { return size_; }
  [[nodiscard]] std::string plainText() const override { return text_; }

 private:
  void layOut();

  FontFacePtr face_;
  std::string text_;
  double fontSize_;
  std::optional<double> maxWidth_;
  TextAlign align_ = TextAlign::Left;
  /// Placed from the box's top-left corner; without a face, in `face_`.
  std::vector<PlacedGlyph> glyphs_;
  Size size_;
};

}  // namespace kivo
