/*
 * Keeps a laid-out text in step with its font and paragraph. The setters store their value and lay
 * out afresh, setText() only when the text differs, so draw() and size() can rely on the stored
 * layout.
 */
#include "engine/framework/text/text.h"

#include "engine/host/canvas.h"

namespace kivo {

Text::Text(FontPtr font, StyledText text) : font_(std::move(font)), text_(std::move(text)) { layOut(); }

void Text::setText(StyledText text) {
  if (text == text_) return;
  text_ = std::move(text);
  layOut();
}

void Text::setFont(FontPtr font) {
  font_ = std::move(font);
  layOut();
}

void Text::setLineHeight(std::optional<double> lineHeight) {
  paragraph_.lineHeight = lineHeight;
  layOut();
}

void Text::setMaxWidth(std::optional<double> width) {
  paragraph_.maxWidth = width;
  layOut();
}

void Text::setParagraph(const Paragraph& paragraph) {
  paragraph_ = paragraph;
  layOut();
}

void Text::draw(Canvas& canvas) {
  if (!layout_.render) return;
  const Canvas::Scope scope(canvas);
  canvas.translate(bounds().origin());
  layout_.render(canvas);
}

// Without a font the layout has no render function, which draw() tests for, since calling an empty
// std::function throws.
void Text::layOut() { layout_ = font_ ? font_->generateRenderer(text_, paragraph_) : TextRenderer(); }

}  // namespace kivo
