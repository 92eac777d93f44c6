#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/framework/text/styled_text.h"
#include "engine/host/geometry.h"

namespace kivo {

class Canvas;

/// How a text is set in lines, in the font's own units. A bitmap font heeds only `lineHeight`.
struct Paragraph {
  /// From one baseline to the next; absent is the font's own.
  std::optional<double> lineHeight;
  /// A line breaks before the character that would pass this.
  std::optional<double> maxWidth;
  /// Breaks at the last blank instead, where the line has one.
  bool keepWords = false;
  /// Where a short line stands in the box: 0 at its left, 0.5 in the middle, 1 at its right.
  double alignment = 0;
};

/// A text that has been laid out. It holds all that it needs, and drawing it looks nothing up.
struct TextRenderer {
  /// Draws with the top-left corner of the box at the origin.
  std::function<void(Canvas&)> render;
  Size size;
};

class Font {
 public:
  Font() = default;
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;
  virtual ~Font() = default;

  /// An empty text is one line high.
  [[nodiscard]] virtual TextRenderer generateRenderer(const StyledText& text, const Paragraph& paragraph) const = 0;
};

using FontPtr = std::shared_ptr<const Font>;

}  // namespace kivo
