#pragma once

#include <optional>
#include <string>

#include "engine/framework/text/font.h"
#include "engine/host/presentation.h"

namespace kivo {

/// A text in a font, placed as one box by the anchor: `node.add<Text>(font, "Hello")`. It is laid out when something
/// changes, never when it is drawn.
class Text : public Presentation {
 public:
  /// A null font shows nothing.
  explicit Text(FontPtr font, StyledText text = {});

  /// Costs nothing when the text is the same.
  void setText(StyledText text);
  [[nodiscard]] const StyledText& text() const { return text_; }
  void setFont(FontPtr font);
  void setLineHeight(std::optional<double> lineHeight);
  void setMaxWidth(std::optional<double> width);
  void setParagraph(const Paragraph& paragraph);
  [[nodiscard]] const Paragraph& paragraph() const { return paragraph_; }

  void draw(Canvas& canvas) override;
  [[nodiscard]] Size size() const override { return layout_.size; }
  [[nodiscard]] std::string plainText() const override { return text_.plain(); }

 private:
  void layOut();

  FontPtr font_;
  StyledText text_;
  Paragraph paragraph_;
  TextRenderer layout_;
};

}  // namespace kivo
