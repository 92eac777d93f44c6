#include "engine/ui/scroll/scroll.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/touch/touch_node.h"

namespace kivo {
namespace {

// Each sample is added whole to this share of the last ones: a steady drag flings at five times its own speed, and a
// finger that rests before it lifts flings hardly at all.
constexpr double kVelocityMemory = 0.8;

}  // namespace

Scroll::Scroll(TouchNode& node, ScrollArgs args) : node_(node), args_(std::move(args)) {
  std::ranges::sort(args_.pinlist);
  drags_.emplace_back(node.evDragBegin.add([this](const TouchEvent& touch) { beginDrag(touch); }));
  drags_.emplace_back(node.evDragging.add([this](const TouchEvent& touch) { drag(touch); }));
  drags_.emplace_back(node.evDragEnd.add([this](const TouchEvent& touch) {
    drag(touch);
    dragging_ = false;
    if (!drags_.empty()) startFling();
  }));
}

void Scroll::setPinBack(double allowance) {
  if (args_.feel.pinBack) args_.feel.pinBack = allowance;
}

void Scroll::end() {
  stopFollowing();
  stopFling();
}

void Scroll::beginDrag(const TouchEvent& touch) {
  dragging_ = true;
  lastValue_ = args_.getPosition();
  grip_ = lastValue_ - coordinate(touch);
  lastTime_ = touch.time;
  velocity_ = 0;
}

void Scroll::drag(const TouchEvent& touch) {
  // A scroll that replaced another in mid-drag takes over from where the finger is.
  if (!dragging_) beginDrag(touch);
  const double value = clamped(grip_ + coordinate(touch));
  apply(value);
  if (touch.time > lastTime_) {
    velocity_ = kVelocityMemory * velocity_ + (value - lastValue_) / (touch.time - lastTime_);
    lastValue_ = value;
    lastTime_ = touch.time;
  }
}

bool Scroll::followsWheel() const { return !drags_.empty() && args_.axis == Axis::Y && args_.pinlist.empty(); }

void Scroll::turnWheel(Vec2 screenPoint, double distance) {
  const auto keepAlive = node_.shared_from_this();  // `setPosition` may remove the node, which owns this.
  stopFling();
  const double travel = node_.screenToLocal(screenPoint + Vec2{0, distance}).y - node_.screenToLocal(screenPoint).y;
  // The range holds with its allowance, and a list taken beyond its end springs back.
  lastValue_ = clamped(args_.getPosition() - travel);
  velocity_ = 0;
  apply(lastValue_);
  if (!node_.removed()) startFling();
}

void Scroll::startFling() {
  fling_.emplace(args_, [this](std::optional<std::size_t> pin) { node_.evScrollPin(pin); });
  frames_ = args_.rtAgent.onFrame([this](base::Seconds, base::Seconds step) { fly(step); });
  if (!flinging()) return;
  nextDrag_ = node_.evDragBegin.add([this](const TouchEvent&) { stopFling(); });
  if (args_.feel.pinBack) {
    lentTapCatch_ = !node_.catchesTap();
    brake_ = node_.catchTap().evTapped.add([this](const TouchEvent&) { velocity_ = 0; });
  }
}

void Scroll::stopFling() {
  frames_.cancel();
  nextDrag_.cancel();
  brake_.cancel();
  if (std::exchange(lentTapCatch_, false)) node_.stopCatchTap();
}

void Scroll::fly(base::Seconds step) {
  const auto keepAlive = node_.shared_from_this();  // `setPosition` may remove the node, which owns this.
  const Fling::Motion next = fling_->advance({lastValue_, velocity_}, step);
  if (!flinging()) return;
  velocity_ = next.velocity;
  lastValue_ = clamped(next.value);
  if (next.over) stopFling();
  apply(lastValue_);
}

void Scroll::apply(double value) {
  args_.setPosition(value);
  node_.evScroll(value);
  if (args_.pinlist.empty()) return;
  if (const std::size_t page = currentPage(value); std::exchange(page_, page) != page) node_.evScrollPin(page);
}

std::size_t Scroll::currentPage(double value) const {
  if (args_.nearestPin) return args_.nearestPin(value, velocity_);
  const auto nearest =
      std::ranges::min_element(args_.pinlist, {}, [value](double pin) { return std::abs(pin - value); });
  return static_cast<std::size_t>(nearest - args_.pinlist.begin());
}

double Scroll::coordinate(const TouchEvent& touch) const {
  const Vec2 local = touch.localPosition();
  return args_.axis == Axis::X ? -local.x : -local.y;
}

double Scroll::clamped(double value) const { return std::clamp(value, args_.lowest(), args_.highest()); }

}  // namespace kivo
