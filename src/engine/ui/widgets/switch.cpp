#include "engine/ui/widgets/switch.h"

#include "engine/ui/layout/layout_state.h"

namespace kivo {
namespace {

constexpr const char* kOnEnding = "_evOn";
constexpr const char* kOffEnding = "_evOff";

}  // namespace

void Switch::toNode() {
  const NodeSettings& data = settings();
  const auto lookOr = [this](const std::string& picture) { return picture.empty() ? onLook_ : makeLook(picture); };
  onLook_ = makeLook(data.selected);
  offLook_ = lookOr(data.normal);
  disabledLook_ = lookOr(data.disabled);
  if (const auto caption = naming::switchCaption(data.selector.value_or(""))) onCaption_ = makeCaption(*caption).hide();
  if (const auto caption = naming::switchCaption(name())) offCaption_ = makeCaption(*caption);

  if (!name().empty()) {
    layout().addSelector(name() + kOnEnding, evOn);
    layout().addSelector(name() + kOffEnding, evOff);
  }
  catchPresses();
}

void Switch::silence() {
  evOn.clear();
  evOff.clear();
}

void Switch::setState(bool on) {
  if (enabled()) state_ = on;
}

void Switch::showState(bool on) {
  setState(on);
  setNormal();
}

void Switch::changeState(bool on) {
  if (!enabled() || on == state_) return;
  state_ = on;
  (on ? evOn : evOff)();
}

void Switch::setNormal() {
  if (!enabled()) return;
  node().setPresentation(state_ ? onLook_ : offLook_);
  showCaption();
}

// A layout has no place for pressed looks of a switch, so they are the normal ones.
void Switch::setSelected() {
  if (enabled()) node().setPresentation(state_ ? onLook_ : offLook_);
}

void Switch::showCaption() {
  // With one caption only, it stays through the other state.
  if (!(state_ ? onCaption_ : offCaption_).alive()) return;
  onCaption_.setVisible(state_);
  offCaption_.setVisible(!state_);
}

void Switch::setEnabled(bool enabled) {
  if (enabled) node().setBrightness(1);
  Pressable::setEnabled(enabled);
}

void Switch::onPress() {
  if (automatic_) setSelected();
}

void Switch::onRelease() {
  if (automatic_) setNormal();
}

std::string Switch::tapSelector() const { return name().empty() ? "" : name() + (state_ ? kOffEnding : kOnEnding); }

}  // namespace kivo
