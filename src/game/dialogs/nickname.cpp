/*
 * Makes name nodes in one of two ways, a native text on Android and a styled free text elsewhere.
 * The handle keeps the styled text beside the plain node, and whether that text is alive tells
 * `fit` which font size the scale starts from.
 */
#include "game/dialogs/nickname.h"

#include "engine/framework/engine.h"
#include "engine/host/host.h"

namespace rozu {
namespace {

constexpr double kNativeSize = 16;
constexpr double kStyledSize = 24;

struct Alignment {
  std::string_view style;
  kivo::Vec2 anchor;
};

Alignment alignmentOf(kivo::TextAnchor anchor) {
  if (anchor == kivo::TextAnchor::Left) return {"left", kivo::anchor::kLeft};
  if (anchor == kivo::TextAnchor::Right) return {"right", kivo::anchor::kRight};
  return {"mid", kivo::anchor::kCentre};
}

}  // namespace

void FBNick::setText(const std::string& name) const {
  if (const auto native = presentation<kivo::NativeText>()) native->setText(name);
  styled_.setText(name);
}

// At 24 pixels a styled name gets scale 1 and a native one 1.5. A styled name 300 wide with
// `widest` at 150 gets 0.5 instead. An empty name of width 0 keeps the first scale, so nothing is
// divided by zero.
const FBNick& FBNick::fit(double pixels, double widest) const {
  const double wanted = pixels / (styled_.alive() ? kStyledSize : kNativeSize);
  setScale(size().width * wanted > widest ? widest / size().width : wanted);
  return *this;
}

FBNick newNickname(kivo::Engine& engine, const kivo::Node& parent, const std::string& name, kivo::TextAnchor anchor) {
  const Alignment alignment = alignmentOf(anchor);
  if (engine.host().os() == kivo::Os::Android) {
    return FBNick(parent.newNativeText(name, kNativeSize).setAnchor(alignment.anchor));
  }
  const kivo::FreeText text = engine.newFreeText(parent, name, alignment.style);
  return FBNick(text, text);
}

}  // namespace rozu
