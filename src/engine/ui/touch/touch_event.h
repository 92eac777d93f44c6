#pragma once

#include <functional>
#include <memory>

#include "base/agent.h"
#include "base/signal.h"
#include "engine/host/geometry.h"

namespace kivo {

class TouchNode;
struct TouchReport;

/// One finger, from its press to its release. The touch tree routes only the press; after that the event itself carries
/// the touch to whoever captured it or attached a listener then.
class TouchEvent {
 public:
  /// What the latest update was. `Time` is the one that every frame brings, whether the finger moves or not.
  enum class Type { Down, Move, Time, Up };
  using Listener = std::function<void(TouchEvent&)>;

  explicit TouchEvent(const TouchReport& press);

  int index;
  Type type = Type::Down;
  /// In screen pixels.
  Vec2 position;
  /// On the clock of the frame event.
  base::Seconds time;
  /// In screen pixels a second, as last sampled.
  Vec2 velocity;
  /// The node that claimed the touch, if any has.
  std::shared_ptr<TouchNode> target;

  /// The position in the target's coordinates; in the screen's while there is no live target.
  [[nodiscard]] Vec2 localPosition() const;
  [[nodiscard]] bool released() const { return type == Type::Up; }

  [[nodiscard]] bool captured() const { return captured_; }
  [[nodiscard]] bool exclusive() const { return exclusive_; }
  [[nodiscard]] bool overed() const { return overed_; }
  [[nodiscard]] bool listened() const { return !evUpdate_.empty(); }

  /// Makes `capturer` the first to hear every update and the release, in place of any earlier one. False when the touch
  /// has ended, which a listener of `evPreCapture` may bring about.
  bool capture(Listener capturer);
  /// Hears the updates and the release after the capturer, until the touch is excluded.
  base::Connection addListener(Listener listener) { return evUpdate_.add(std::move(listener)); }
  /// Leaves the touch to its capturer alone.
  void exclude();
  /// Ends the touch for everybody.
  void over();

  base::Signal<TouchEvent&> evPreCapture;
  base::Signal<TouchEvent&> evCaptured;
  base::Signal<> evExclude;
  base::Signal<TouchEvent&> evOvered;

 private:
  friend class TouchTree;

  void merge(const TouchReport& report);
  void update();

  Vec2 sampledPosition_;
  bool captured_ = false;
  bool exclusive_ = false;
  bool overed_ = false;
  base::Signal<TouchEvent&> evCapture_;
  base::Signal<TouchEvent&> evUpdate_;
};

/// A drag as the drop targets see it.
struct DragEvent {
  enum class Type { Dragging, DragOver };

  int index = 0;
  /// In screen pixels.
  Vec2 position{};
  /// When the drag began.
  base::Seconds time = 0;
  Type type = Type::Dragging;
  /// The node that drags.
  TouchNode* from = nullptr;
  /// A drop target has answered, so its elder siblings are not asked.
  bool captured = false;
};

}  // namespace kivo
