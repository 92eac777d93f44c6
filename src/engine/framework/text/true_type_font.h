#pragma once

#include "engine/framework/text/font.h"
#include "engine/host/font_face.h"

namespace kivo {

/// One face at one size. The size only decides the layout: glyphs are rasterised for the window pixels that they
/// cover, so a text stays sharp however its node or the window is scaled.
class TrueTypeFont final : public Font {
 public:
  /// `pixelHeight` is the em. Throws without a face or a size.
  TrueTypeFont(FontFacePtr face, double pixelHeight);

  [[nodiscard]] double pixelHeight() const { return em_.height; }
  [[nodiscard]] const LineMetrics& getLineHeight() const { return metrics_; }

  [[nodiscard]] TextRenderer generateRenderer(const StyledText& text, const Paragraph& paragraph) const override;

 private:
  FontFacePtr face_;
  Size em_;
  LineMetrics metrics_;
};

}  // namespace kivo
