#include "engine/host/input.h"

#include <utility>

#include "engine/host/native/native_views.h"

namespace kivo {

void Input::press(Vec2 position) {
  release();
  position_ = position;
  holder_ = views_.grab(position) ? Holder::NativeView : Holder::Game;
  report(TouchKind::Down, holder_);
}

void Input::moveTo(Vec2 position) {
  if (!touching()) return;
  position_ = position;
  report(TouchKind::Move, holder_);
}

void Input::release() {
  if (touching()) report(TouchKind::Up, std::exchange(holder_, Holder::Nobody));
}

void Input::report(TouchKind kind, Holder holder) {
  const TouchReport report{.kind = kind, .position = position_, .time = clock_.time()};
  if (holder == Holder::NativeView) {
    views_.touch(report);
  } else {
    touch(report);
  }
}

void Input::pressKey(std::string_view name, bool repeated) {
  if (!views_.pressKey(name, repeated) && !repeated) key({std::string(name), true});
}

void Input::releaseKey(std::string_view name) { key({std::string(name), false}); }

void Input::typeText(std::string_view text) { views_.typeText(text); }

void Input::scroll(Vec2 position, double notches) {
  // A drag that is under way keeps the list it has, and the wheel must not pull it from under the finger.
  if (!views_.scroll(notches) && !touching()) wheel({.position = position, .notches = notches});
}

}  // namespace kivo
