#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/agent.h"
#include "engine/host/node.h"

namespace kivo {
class BarView;
class Display;
class Label;
class Ui;
class Widget;
}  // namespace kivo

/// Ready-made interface animations. They are tweens: linear unless it says otherwise, first applied on the agent's next
/// frame, and stopped where they are by `cancel()` or the agent's end. A widget must outlive the agent's running.
namespace kivo::trailer {

using base::Agent;
using base::Connection;
using base::Seconds;
using Callback = std::function<void()>;

/// A point of which either coordinate may be left as it is.
struct Coordinates {
  std::optional<double> x{};
  std::optional<double> y{};
};

/// An animation that runs until it is cancelled, and then puts its target straight.
class Loop {
 public:
  Loop() = default;
  Loop(Connection running, Callback restore) : running_(std::move(running)), restore_(std::move(restore)) {}

  void cancel() const;

 private:
  Connection running_;
  Callback restore_;
};

void wait(const Agent& agent, Seconds time = 0, Callback callback = {});
/// Covers everything in white for that long.
void flashScreen(const Agent& agent, Display& display, Seconds time, Callback callback = {});

// Moving widgets. `Out` moves put the widget back where it started before they call back.

Connection uiNodeMove(const Agent& agent, Widget& target, Seconds time, Vec2 from, Vec2 to, Callback callback = {});
Connection uiNodeMoveTo(const Agent& agent, Widget& target, Seconds time, Coordinates to, Callback callback = {});
Connection uiNodeMoveFrom(const Agent& agent, Widget& target, Seconds time, Coordinates from, Callback callback = {});
Connection uiNodeMoveOut(const Agent& agent, Widget& target, Seconds time, Coordinates to, Callback callback = {});
Connection uiNodeMoveToDistance(const Agent& agent, Widget& target, Seconds time, Vec2 by, Callback callback = {});
Connection uiNodeMoveOutDistance(const Agent& agent, Widget& target, Seconds time, Vec2 by, Callback callback = {});
Connection uiNodeMoveFromDistance(const Agent& agent, Widget& target, Seconds time, Vec2 by, Callback callback = {});

// Scaling and fading widgets

Connection uiNodeScale(const Agent& agent, Widget& target, Seconds time, Vec2 from, Vec2 to, Callback callback = {});
/// To the scale it has now.
Connection uiNodeScaleIn(const Agent& agent, Widget& target, Seconds time, Vec2 from, Callback callback = {});
/// Shows it at once, transparent.
Connection uiNodeFadeIn(const Agent& agent, Widget& target, Seconds time, Callback callback = {});
/// Leaves it hidden and opaque.
Connection uiNodeFadeOut(const Agent& agent, Widget& target, Seconds time, Callback callback = {});
/// Fades in while it goes from `scale` to 1.
Connection uiNodeAppearIn(const Agent& agent, const Node& target, Seconds time, Vec2 scale, Callback callback = {});

// Lists. The first `count` rows fly one after another, `interval` apart; the rest just appear or vanish. The callback
// comes an interval after the last has set off.

void listViewMoveIn(const Agent& agent, const Ui& ui, const std::vector<Widget*>& rows, Seconds time, Seconds interval,
                    std::size_t count, Callback callback = {});
void listViewMoveOut(const Agent& agent, const std::vector<Widget*>& rows, Seconds time, Seconds interval,
                     std::size_t count, Callback callback = {});

// Display nodes

inline constexpr Seconds kEndless = 65535;
/// Turns to the angle `speed * time`, not by it.
Connection rotation(const Agent& agent, const Node& target, Seconds time = kEndless, double speed = 1,
                    Callback callback = {});
Connection uiNodeRotation(const Agent& agent, Widget& target, Seconds time = kEndless, double speed = 1);
Connection moveDistance(const Agent& agent, const Node& target, Seconds time, Vec2 by, Callback callback = {});
/// A card flip, eased: `front` narrows to nothing, then `back` widens to what `front` was.
Connection turnOverX(const Agent& agent, const Node& front, const Node& back, Seconds time, Callback callback = {});
Connection scaleOut(const Agent& agent, const Node& target, Seconds time, Vec2 to = {3, 3}, Callback callback = {});
Connection scaleIn(const Agent& agent, const Node& target, Seconds time, Vec2 from = {}, Callback callback = {});
/// From that brightness to 1.
Connection light(const Agent& agent, const Node& target, Seconds time, double from, Callback callback = {});
/// Leaves it hidden and opaque.
Connection fadeOut(const Agent& agent, const Node& target, Seconds time, Callback callback = {});
Connection fadeIn(const Agent& agent, const Node& target, Seconds time, Callback callback = {});
/// Three pulses of the alpha, which end at 0.
Connection flash(const Agent& agent, const Node& target, Seconds time, Callback callback = {});

// Numbers. The last two round up to whole numbers.

/// Without `from`, from the bar's value.
Connection barProgress(const Agent& agent, BarView& target, Seconds time, std::optional<double> from, double to,
                       Callback callback = {});
Connection changeBarNumber(const Agent& agent, BarView& target, Seconds time, double from, double to,
                           Callback callback = {});
Connection changeTextNumber(const Agent& agent, Label& target, Seconds time, double from, double to,
                            Callback callback = {});

// Pulses, in step with the agent's clock

/// The alpha, from 0 to 1 and back.
Connection uiNodeBreath(const Agent& agent, Widget& target, Seconds period);
/// The scale, between 1 and 1 + 2 * `amplitude`.
Connection breathScale(const Agent& agent, const Node& target, Seconds period, double amplitude);
/// The alpha, `amplitude` wide around a half.
Connection breathAlpha(const Agent& agent, const Node& target, Seconds period, double amplitude);
/// Fades out and in again every period. Each frame calls `first` in the even periods, counted from 1, else `second`.
Loop breathWithFunctionAB(const Agent& agent, const Node& target, Callback first, Callback second, Seconds period);
/// The same with two texts.
Loop uiNodeChangeText(const Agent& agent, Label& target, std::string first, std::string second, Seconds period);

struct Shake {
  /// From one series of shakes to the next.
  Seconds interval = 0;
  /// Each way.
  Seconds shakeTime = 0;
  int shakeTimes = 1;
  /// Radians.
  double amplitude = 0;
};
Loop shakeInterval(const Agent& agent, Widget& target, const Shake& shake);

}  // namespace kivo::trailer
