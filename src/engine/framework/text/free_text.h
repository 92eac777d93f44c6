#pragma once

#include <memory>
#include <string>

#include "engine/framework/text/styled_text.h"
#include "engine/framework/text/text_styles.h"
#include "engine/host/node.h"

namespace kivo {

/// A node that shows a text in a style, over its shadow. It is a handle like any other node's; its scale starts as the
/// style's, and its `size()` is the text's before that scale.
class FreeText : public Node {
 public:
  FreeText() = default;

  const FreeText& setText(const StyledText& text) const;
  /// Takes the colours, the anchor and the shadow's offset of `style`. The font, the scale and whether there is a
  /// shadow at all stay those of the first style.
  const FreeText& setText(const StyledText& text, const TextStyle& style) const;
  /// Without colours.
  [[nodiscard]] std::string text() const;

  // The two widths are in the parent's units at the node's present scale, and hold for later texts too.

  /// Breaks lines between words so that none is wider than `width`, and aligns them as the style is anchored.
  const FreeText& wrap(double width) const;
  /// Draws a text that is wider than `width` just small enough to fit.
  const FreeText& fit(double width) const;

  /// The room that it takes in the parent's units.
  [[nodiscard]] Size shownSize() const;

 private:
  class Look;
  friend FreeText newFreeText(const Node& parent, const StyledText& text, const TextStyle& style);

  explicit FreeText(const Node& node) : Node(node) {}
};

/// A new child of `parent`. `Engine::newFreeText` takes the style by name.
FreeText newFreeText(const Node& parent, const StyledText& text, const TextStyle& style);

}  // namespace kivo
