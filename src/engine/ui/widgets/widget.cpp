#include "engine/ui/widgets/widget.h"

#include <cmath>

#include "engine/framework/engine.h"
#include "engine/framework/uri.h"
#include "engine/host/canvas.h"
#include "engine/ui/layout/layout_state.h"
#include "engine/ui/layout/naming.h"
#include "engine/ui/ui.h"

namespace kivo {
namespace {

constexpr double kFlashMiddle = 0.67;
constexpr double kFlashDepth = 1.0 / 3;
constexpr double kFlashRadiansPerSecond = 7;

class DebugDot final : public Presentation {
 public:
  void draw(Canvas& canvas) override { canvas.fillCircle({}, kRadius); }

 private:
  static constexpr double kRadius = 4;
};

}  // namespace

Widget::Widget(const WidgetSeed& seed)
    : layout_(seed.layout),
      description_(seed.description),
      father_(seed.father),
      position_(settings().position),
      scale_(settings().scale),
      childrenDeferred_(naming::has(name(), naming::kDeferred)) {
  if (father_) father_->childs_.push_back(this);
}

Widget::~Widget() = default;

Engine& Widget::engine() const { return layout_.ui().engine(); }

void Widget::build(const Node& parent) {
  const NodeSettings& data = settings();
  node_ = parent.newNode();
  node_.setPosition(position_).setZ(data.z).setScale(scale_.x, scale_.y).setRotation(data.rotation);
  node_.setVisible(data.visible);
  if (!naming::has(name(), naming::kPlain)) node_.setBlend(data.blend);
  touchNode_ = layout_.ui().touchTree().shareNode(layout_.agent(), node_);
  for (Widget* child : childs_) child->build(node_);
  toNode();
}

void Widget::present(std::shared_ptr<Presentation> look) const {
  const NodeSettings& data = settings();
  if (look && data.anchorEnabled) look->setAnchor(data.anchor);
  node_.setPresentation(std::move(look));
  if (data.color) node_.setColor(*data.color);
}

void Widget::setPosition(Vec2 position) {
  position_ = position;
  node_.setPosition(position);
}

void Widget::setScale(double x, double y) {
  scale_ = {x, y};
  node_.setScale(x, y);
}

FreeText Widget::write(const StyledText& text, std::string_view style) {
  if (written_.alive() && style == writtenStyle_) return written_.setText(text);
  written_.remove();
  if (node_.alive()) written_ = engine().newFreeText(node_, text, style);
  writtenStyle_ = style;
  return written_;
}

void Widget::flash() {
  flashing_ = layout_.agent().onFrame([this](base::Seconds time, base::Seconds) {
    node_.setAlpha(kFlashMiddle + kFlashDepth * std::sin(kFlashRadiansPerSecond * time));
  });
}

void Widget::stopFlash() {
  if (flashing_.active()) node_.setAlpha(1);
  flashing_.cancel();
}

Widget& Widget::withDebug() {
  node_.add<DebugDot>();
  return *this;
}

void Widget::createDLCNode() {
  if (!node_.alive() || !std::exchange(childrenDeferred_, false)) return;
  for (const NodeDescription& child : description_.childs) layout_.createCCBNode(child, this);
  for (Widget* child : childs_) child->build(node_);
}

std::string Widget::toAbsUri(std::string_view name) const {
  return uri::isabs(name) ? std::string(name) : uri::normjoin({uri::dirname(layout_.uri()), name});
}

void Widget::remove() {
  stopFlash();
  if (father_) std::erase(std::exchange(father_, nullptr)->childs_, this);
  for (Widget* child : std::exchange(childs_, {})) {
    child->father_ = nullptr;
    child->remove();
  }
  if (touchNode_) touchNode_->remove();
  node_.remove();
}

}  // namespace kivo
