/*
 * Builds the presentations of the widgets that show pictures or text, from the settings the layout
 * file gave them. Each `toNode` resolves its file names through the layout and presents the
 * result. The later setters look the presentation up on the node again by type, and do nothing
 * when it is not there.
 */
#include "engine/ui/widgets/picture_widgets.h"

#include <fmt/core.h>

#include "engine/framework/engine.h"
#include "engine/framework/presentations/scale9_sprite.h"
#include "engine/framework/sheets/animation.h"
#include "engine/framework/text/text.h"
#include "engine/host/host.h"
#include "engine/ui/layout/layout_state.h"
#include "engine/ui/layout/naming.h"

namespace kivo {
namespace {

constexpr double kAnimationFps = 10;

}  // namespace

void ImageWidget::toNode() {
  const NodeSettings& data = settings();
  auto image = std::make_shared<Image>();
  // Without a picture the image is still presented at its size, so `setImage` has something to
  // fill later.
  if (!data.image.empty()) image->setTexture(engine().host().resources().texture(layout().toAbsolute(data.image)));
  image->setSize(data.size);
  image->setFlip(data.flipX, data.flipY);
  present(std::move(image));
}

void ImageWidget::setImage(std::string_view uri) const {
  const auto image = node().presentation<Image>();
  if (image && node().alive()) image->setTexture(node().resources()->texture(toAbsUri(uri)));
}

void SpriteWidget::toNode() {
  const NodeSettings& data = settings();
  if (data.sets.empty() || data.image.empty()) return present(nullptr);

  SheetOptions options{.flag = SheetOptions::kStills};
  // An animated sprite needs its sheet read as animations, a still one as single pictures;
  // `firstAction` makes the same distinction when it picks the name.
  if (data.animated) options = {.flag = SheetOptions::kAnimations, .fps = kAnimationFps};
  const Animation& sheet = engine().animation(layout().toAbsolute(data.sets), options);
  const auto sprite = std::make_shared<Sprite>(layout().agent(), sheet.sheet(), firstAction());
  present(sprite);
  // A sprite mirrors about the origin; with the anchor mirrored too, the picture stays where the editor showed it.
  sprite->setFlip(data.flipX, data.flipY);
  const Vec2 anchor = sprite->anchor();
  // With `flipX` alone, an anchor of (10, 4) becomes (-10, 4).
  sprite->setAnchor({data.flipX ? -anchor.x : anchor.x, data.flipY ? -anchor.y : anchor.y});
}

std::string SpriteWidget::firstAction() const {
  const NodeSettings& data = settings();
  // For a still, the picture's name is itself the action.
  if (!data.animated) return data.image;
  // An animated sprite names one frame, from which the animation's name is derived; a frame that
  // yields none fails the build with the node's name in the error.
  if (auto action = naming::animationOf(data.image, data.sets)) return std::move(*action);
  throw layout().error(fmt::format("node \"{}\": {} is no animation frame of {}", name(), data.image, data.sets));
}

Scale9Widget::Scale9Widget(const WidgetSeed& seed)
    : Widget(seed), image_(settings().image.empty() ? "" : layout().toAbsolute(settings().image)) {}

void Scale9Widget::toNode() {
  const NodeSettings& data = settings();
  const Size texture = data.textureSize;
  // The slices are cut in texture coordinates, so a size of zero or less is refused along with a
  // missing picture.
  if (image_.empty() || texture.width <= 0 || texture.height <= 0) {
    throw layout().error(fmt::format("node \"{}\": Scale9Spite need a image.", name()));
  }
  std::optional<Box> middle;
  if (const Insets& inset = data.inset; inset != Insets{}) {
    // Insets count inwards from each edge: 10 on every side of a 100 by 60 texture leaves the box
    // from (10, 10) to (90, 50). With all insets zero, `middle` stays empty and the sprite gets no
    // box.
    middle = Box::fromEdges(inset.left, inset.top, texture.width - inset.right, texture.height - inset.bottom);
  }
  present(std::make_shared<presentations::Scale9Sprite>(engine().host().resources().texture(image_), texture, data.size,
                                                        middle));
  // Clamping keeps filtering at the border from blending in texels of the opposite edge.
  node().setSampler(Sampler{.wrap = TextureWrap::ClampToEdge});
}

void Scale9Widget::setSize(Size size) const {
  if (const auto slices = node().presentation<presentations::Scale9Sprite>()) slices->setSize(size);
}

void Label::toNode() {
  const NodeSettings& data = settings();
  // A label that names no font passes a null one to its text.
  const FontPtr font = data.font.empty() ? nullptr : engine().bitmapFont(layout().toAbsolute(data.font));
  present(std::make_shared<Text>(font, data.text));
  node().setColor(kWhite);
}

void Label::setFont(FontPtr font) const {
  if (const auto text = node().presentation<Text>()) text->setFont(std::move(font));
}

void Label::setText(const StyledText& text) const {
  if (const auto shown = node().presentation<Text>()) shown->setText(text);
}

}  // namespace kivo
