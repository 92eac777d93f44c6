#include "engine/ui/widgets/pressable.h"

#include "engine/framework/engine.h"
#include "engine/framework/sheets/animation.h"
#include "engine/host/host.h"
#include "engine/ui/layout/layout_state.h"

namespace kivo {

Pressable::Pressable(const WidgetSeed& seed, bool enabledByDefault)
    : Widget(seed), enabled_(settings().enabled.value_or(enabledByDefault)) {}

void Pressable::setEnabled(bool enabled) {
  enabled_ = enabled;
  touchNode().setEnabled(enabled);
  if (enabled) {
    setNormal();
  } else {
    setDisabled();
  }
}

void Pressable::catchPresses() {
  TouchNode& touch = touchNode().withShape(hit::Rect{hitBox()}).catchTap().catchTouch();
  touch.evTouchDown.add([this](const TouchEvent&) { onPress(); });
  touch.evTouchUp.add([this](const TouchEvent*) { onRelease(); });
  touch.evTapped.add([this](const TouchEvent&) {
    const auto keepAlive = layout().shared_from_this();  // A handler may end the screen and let go of everything.
    if (enabled_) onTap();
  });
  setEnabled(enabled_);
}

Pressable::Look Pressable::makeLook(const std::string& picture) const {
  if (picture.empty()) return nullptr;
  Look look;
  if (const std::string& sets = settings().sets; sets.empty()) {
    look = std::make_shared<Image>(engine().host().resources().texture(layout().toAbsolute(picture)));
  } else {
    look = std::make_shared<Sprite>(
        layout().agent(), engine().animation(layout().toAbsolute(sets), {.flag = SheetOptions::kStills}).sheet(),
        picture);
  }
  look->setAnchor(settings().anchor);
  return look;
}

Node Pressable::makeCaption(const naming::Caption& caption) const {
  return newFreeText(node(), caption.text, engine().textStyles().btf(caption.style));
}

}  // namespace kivo
