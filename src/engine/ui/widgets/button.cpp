/*
 * Gives a button its three looks, its selector and its caption, and switches between them as
 * presses arrive. `toNode` prepares everything and starts catching presses last; after that the
 * set functions swap the presentation and dim the text.
 */
#include "engine/ui/widgets/button.h"

#include "engine/ui/layout/layout_state.h"
#include "engine/ui/ui.h"

namespace kivo {
namespace {

constexpr double kDimmed = 0.3;
constexpr const char* kClickSound = "pool_select_button";
constexpr double kClickVolume = 10;

}  // namespace

void Button::toNode() {
  const NodeSettings& data = settings();
  if (!data.normal.empty()) {
    normal_ = makeLook(data.normal);
    // A missing picture shares the normal look, so the button shows no change of picture in that
    // state.
    selected_ = data.selected.empty() ? normal_ : makeLook(data.selected);
    disabled_ = data.disabled.empty() ? normal_ : makeLook(data.disabled);
  }
  if (const auto name = selector()) {
    layout().addSelector(*name, evTapped);
    const auto caption = naming::buttonCaption(*name);
    if (caption && !naming::has(*name, naming::kDimming)) caption_ = makeCaption(*caption);
  }
  catchPresses();
}

std::optional<std::string> Button::selector() const {
  if (settings().selector || name().empty()) return settings().selector;
  // A button named "ok" without a selector of its own answers to "ok_tap".
  return name() + "_tap";
}

const std::string& Button::orNormal(const std::string& picture) const {
  return picture.empty() ? settings().normal : picture;
}

void Button::setNormal() {
  // A release that comes after the button was disabled must not bring back the normal look.
  if (!enabled()) return;
  showLook(normal_);
  dimCaption(false);
}

void Button::setSelected() {
  if (!enabled()) return;
  showLook(selected_);
  dimCaption(true);
}

void Button::setDisabled() {
  // Disabled under the finger, it will not see the release.
  if (selected_ && node().presentation() == selected_) dimCaption(false);
  showLook(disabled_);
  // Without a disabled picture of its own, dimming is all that tells.
  if (orNormal(settings().disabled) == orNormal(settings().selected)) dimCaption(true);
}

void Button::showLook(const Look& look) {
  // Without a look, the picture shown now stays.
  if (look) node().setPresentation(look);
}

void Button::dimCaption(bool dimmed) {
  const std::optional<std::string>& name = settings().selector;
  // A selector marked for dimming dims the widget of the same name; otherwise the button's own
  // caption is dimmed.
  const Widget* namesake = name && naming::has(*name, naming::kDimming) ? layout().findSymbol(*name) : nullptr;
  (namesake ? namesake->node() : caption_).setBrightness(dimmed ? kDimmed : 1);
}

void Button::onTap() {
  evTapped();
  if (!naming::has(tapSelector(), naming::kPlain)) layout().ui().playSound(kClickSound, kClickVolume);
}

}  // namespace kivo
