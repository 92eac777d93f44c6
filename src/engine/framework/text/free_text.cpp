/*
 * Shows a text over an optional shadow, wrapped or shrunk to a width. FreeText is a thin handle
 * whose setters do nothing when its node has no Look. Look keeps the text, the colours and the
 * widths; its setText() lays out face and shadow, and draw() applies the shift and the shrinking.
 * New colours show only after a layout, so restyle() has to be followed by setText().
 */
#include "engine/framework/text/free_text.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/host/canvas.h"

namespace kivo {
namespace {

/// Of the whole text's height.
constexpr double kShadowDrop = 0.1;

Vec2 anchorPoint(TextAnchor anchor) {
  if (anchor == TextAnchor::Mid) return anchor::kCentre;
  return anchor == TextAnchor::Left ? anchor::kLeft : anchor::kRight;
}

/// Baselines snap to pixels, so a shadow a fraction of a pixel away would come and go with the text's position.
double inWholePixels(double length, double pixelScale) {
  // Zero stays zero instead of being raised to a whole pixel, and a pixel scale of 0 must not
  // reach the division.
  if (length == 0 || pixelScale == 0) return 0;
  // At a pixel scale of 2, a length of 0.1 is 0.2 pixels, rounds to 0, is raised to 1 and comes
  // back as 0.5.
  return std::copysign(std::max(std::round(std::abs(length) * pixelScale), 1.0), length) / pixelScale;
}

}  // namespace

/// The text over its shadow. Colours inside the text replace the style's, but leave the shadow alone.
class FreeText::Look final : public Presentation {
 public:
  // Sets shadowColor_ before restyle(), which recolours a shadow that exists but never adds one.
  explicit Look(const TextStyle& style) : font_(style.font), shadowColor_(style.shadow) { restyle(style); }

  void restyle(const TextStyle& style) {
    color_ = style.color;
    if (shadowColor_ && style.shadow) shadowColor_ = style.shadow;
    // A style without an offset of its own keeps the last one given, and drops the shadow by a share of its height.
    if (style.sanchor) shadowShift_ = *style.sanchor;
    shadowDrops_ = !style.sanchor;
    setAnchor(anchorPoint(style.anchor));
  }

  void setText(const StyledText& text) {
    text_ = text;
    // Without a wrap width, short lines stand at the left of the box. With one, an anchor x of 0
    // gives alignment 0.5, the middle.
    const Paragraph paragraph{
        .maxWidth = wrapWidth_, .keepWords = true, .alignment = wrapWidth_ ? anchor().x + 0.5 : 0};
    // The style's colour leads as an empty run, so it holds until the first run with a colour of
    // its own.
    face_ = font_->generateRenderer(StyledText(color_) + text_, paragraph);
    // The same paragraph makes the shadow's lines break where those of the face do.
    if (shadowColor_) shadow_ = font_->generateRenderer(StyledText(*shadowColor_, text_.plain()), paragraph);
  }

  void wrap(double width) {
    wrapWidth_ = width;
    setText(text_);
  }

  // Needs no new layout, because it changes only the scale at which the finished one is drawn.
  void fit(double width) { fitWidth_ = width; }

  void draw(Canvas& canvas) override {
    // Comes before the scale, so that the origin itself is not shrunk.
    canvas.translate(bounds().origin());
    canvas.scale({shrink(), shrink()});
    if (shadow_.render) {
      // Ends before the face is drawn, which keeps the shadow's shift away from it.
      const Canvas::Scope scope(canvas);
      const double drop = shadowDrops_ ? shadow_.size.height * kShadowDrop : 0;
      canvas.translate({shadowShift_.x, inWholePixels(shadowShift_.y + drop, canvas.pixelScale())});
      shadow_.render(canvas);
    }
    face_.render(canvas);
  }

  [[nodiscard]] Size size() const override { return {face_.size.width * shrink(), face_.size.height * shrink()}; }
  [[nodiscard]] std::string plainText() const override { return text_.plain(); }

 private:
  // A text 200 wide with fitWidth_ 150 is drawn at 0.75. The initial infinity never shrinks, and a
  // text of width 0 never reaches the division.
  [[nodiscard]] double shrink() const { return face_.size.width > fitWidth_ ? fitWidth_ / face_.size.width : 1; }

  FontPtr font_;
  StyledText text_;
  Color color_;
  std::optional<Color> shadowColor_;
  Vec2 shadowShift_;
  bool shadowDrops_ = false;
  std::optional<double> wrapWidth_;
  double fitWidth_ = std::numeric_limits<double>::infinity();
  TextRenderer face_;
  TextRenderer shadow_;
};

const FreeText& FreeText::setText(const StyledText& text) const {
  if (const auto look = presentation<Look>()) look->setText(text);
  return *this;
}

const FreeText& FreeText::setText(const StyledText& text, const TextStyle& style) const {
  if (const auto look = presentation<Look>()) look->restyle(style);
  return setText(text);
}

std::string FreeText::text() const {
  const auto look = presentation<Look>();
  return look ? look->plainText() : std::string();
}

const FreeText& FreeText::wrap(double width) const {
  // Look measures before the node's scale: 300 of the parent's units at scale 0.5 become 600. The
  // absolute value serves a mirrored node.
  if (const auto look = presentation<Look>()) look->wrap(width / std::abs(scale().x));
  return *this;
}

const FreeText& FreeText::fit(double width) const {
  // A negative width counts as 0.
  if (const auto look = presentation<Look>()) look->fit(std::max(width, 0.0) / std::abs(scale().x));
  return *this;
}

Size FreeText::shownSize() const { return {size().width * std::abs(scale().x), size().height * std::abs(scale().y)}; }

FreeText newFreeText(const Node& parent, const StyledText& text, const TextStyle& style) {
  FreeText node(parent.add<FreeText::Look>(style));
  node.setText(text).setScale(style.scale);
  return node;
}

}  // namespace kivo
