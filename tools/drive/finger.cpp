/*
 * Converts stage points to screen points and performs touches by stepping the rig between input
 * events.
 */
#include "drive/finger.h"

#include <cmath>

#include "game/shell/screen_mode.h"

namespace drive {
namespace {

constexpr base::Seconds kTapTime = 0.05;

}  // namespace

kivo::Vec2 stageToScreen(Rig& rig, kivo::Vec2 point) {
  const kivo::Display& display = rig.client().host.display();
  const kivo::Box shown = rig.client().screenMode.visibleBox();
  const kivo::Box content = display.contentBox();
  // With the content at (10, 0), the visible box at (0, 0) and a scale of 2, the point (100, 50)
  // lands on (210, 100).
  return kivo::Vec2{content.x, content.y} + (point - kivo::Vec2{shown.x, shown.y}) * display.contentScale();
}

void tapAt(Rig& rig, kivo::Vec2 point) {
  kivo::Input& input = rig.client().host.input();
  input.press(point);
  rig.run(kTapTime);
  input.release();
  rig.tick();
}

void slide(Rig& rig, kivo::Vec2 from, kivo::Vec2 to, base::Seconds duration) {
  // At least one frame, so that even a duration of 0 reaches `to`.
  const long frames = std::max(1L, std::lround(duration / base::kTickStep));
  for (long frame = 1; frame <= frames; ++frame) {
    // The tick comes before the move, so the last position is still unhandled on return.
    rig.tick();
    rig.client().host.input().moveTo(from + (to - from) * (static_cast<double>(frame) / static_cast<double>(frames)));
  }
}

}  // namespace drive
