/*
 * Holds the state of one finger from press to end. `merge` takes in a report, then `update` passes
 * the touch to its capturer and, unless it is exclusive, to the other listeners.
 */
#include "engine/ui/touch/touch_event.h"

#include "engine/host/input.h"
#include "engine/ui/touch/touch_node.h"

namespace kivo {
namespace {

// Over a shorter time a pixel of jitter would read as a flick.
constexpr base::Seconds kShortestSample = 0.005;

}  // namespace

TouchEvent::TouchEvent(const TouchReport& press)
    : index(press.index), position(press.position), time(press.time), sampledPosition_(press.position) {}

Vec2 TouchEvent::localPosition() const { return target ? target->screenToLocal(position) : position; }

bool TouchEvent::capture(Listener capturer) {
  evPreCapture(*this);
  // A handler of `evPreCapture` may end the touch, and the capture is then refused.
  if (overed_) return false;
  // There is one capturer at a time, and a new one displaces the last.
  evCapture_.clear();
  evCapture_.add(std::move(capturer));
  captured_ = true;
  evCaptured(*this);
  return true;
}

void TouchEvent::exclude() {
  evUpdate_.clear();
  exclusive_ = true;
  evExclude();
}

void TouchEvent::over() {
  // Marked as captured too, so that no tap is sought on a finished touch.
  captured_ = true;
  overed_ = true;
  evOvered(*this);
}

void TouchEvent::merge(const TouchReport& report) {
  type = report.kind == TouchKind::Up ? Type::Up : Type::Move;
  position = report.position;
  // A report that comes too soon moves the position but not the sample. Reports 3 and 6 ms after
  // the last sample give one velocity, over the full 6 ms.
  if (const base::Seconds elapsed = report.time - time; elapsed > kShortestSample) {
    velocity = (position - sampledPosition_) / elapsed;
    sampledPosition_ = position;
    time = report.time;
  }
}

void TouchEvent::update() {
  if (overed_) return;
  evCapture_(*this);
  if (!exclusive_) evUpdate_(*this);
  if (released()) over();
}

}  // namespace kivo
