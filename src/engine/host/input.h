#pragma once

#include <string>
#include <string_view>

#include "base/agent.h"
#include "base/signal.h"
#include "engine/host/geometry.h"

namespace kivo {

class NativeViews;

enum class TouchKind { Down, Move, Up };

struct TouchReport {
  TouchKind kind = TouchKind::Down;
  /// In screen coordinates; a finger dragged out of the window lies beyond the view.
  Vec2 position{};
  /// On the clock of the frame event.
  base::Seconds time = 0;
  /// Fingers are numbered from 1, and the mouse is the first.
  int index = 1;
};

/// Letters, digits and " " are named by themselves, letters as capitals.
namespace key {
inline constexpr std::string_view kBack = "back";
inline constexpr std::string_view kUp = "up";
inline constexpr std::string_view kDown = "down";
inline constexpr std::string_view kLeft = "left";
inline constexpr std::string_view kRight = "right";
inline constexpr std::string_view kEnter = "enter";
inline constexpr std::string_view kBackspace = "backspace";
inline constexpr std::string_view kDelete = "delete";
inline constexpr std::string_view kHome = "home";
inline constexpr std::string_view kEnd = "end";
}  // namespace key

struct KeyReport {
  std::string name;
  bool down = true;
};

/// A notch of the mouse wheel scrolls as far as a finger that slides this many view pixels.
inline constexpr double kWheelNotch = 48;

struct WheelReport {
  /// Where the pointer is, in screen coordinates.
  Vec2 position{};
  /// Positive is toward the top of a page.
  double notches = 0;
};

/// The finger and the keyboard. The window and the tests feed it through the same calls, and whatever no native view
/// takes reaches the signals at once.
class Input {
 public:
  Input(base::Agent clock, NativeViews& views) : clock_(std::move(clock)), views_(views) {}

  /// Always a Down, any number of Moves, then an Up.
  base::Signal<const TouchReport&> touch;
  base::Signal<const KeyReport&> key;
  /// What no native view took, while the finger is up.
  base::Signal<const WheelReport&> wheel;

  /// Lifts the finger first if it is down already.
  void press(Vec2 position);
  /// These do nothing while the finger is up.
  void moveTo(Vec2 position);
  void release();
  [[nodiscard]] bool touching() const { return holder_ != Holder::Nobody; }

  /// A `repeated` key only edits text.
  void pressKey(std::string_view name, bool repeated = false);
  void releaseKey(std::string_view name);
  /// UTF-8 for the text field, if one is open.
  void typeText(std::string_view text);
  /// Turns the mouse wheel with the pointer at `position`; positive is toward the top of a page.
  void scroll(Vec2 position, double notches);

 private:
  enum class Holder { Nobody, Game, NativeView };

  void report(TouchKind kind, Holder holder);

  base::Agent clock_;
  NativeViews& views_;
  Holder holder_ = Holder::Nobody;
  Vec2 position_;
};

}  // namespace kivo
