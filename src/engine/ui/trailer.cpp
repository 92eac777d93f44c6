/*
 * Builds short animations by turning a progress or an angle into a position, scale, alpha,
 * rotation, number or text. One-off effects end in a transition that runs on the caller's agent
 * and calls back when done; endless ones run on its frames through `pulse` or on an interval.
 * Start and end values are mostly read when a function is called, so a target should be at rest by
 * then. The widget functions mostly hold their target by reference, so it must outlive the
 * animation, while the node functions copy the handle. A `Loop` also knows how to put its target
 * back when cancelled.
 */
#include "engine/ui/trailer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/log.h"
#include "engine/framework/async.h"
#include "engine/framework/transition.h"
#include "engine/host/display.h"
#include "engine/ui/ui.h"

namespace kivo::trailer {
namespace {

using std::numbers::pi;

constexpr double kFlightDistance = 640;
constexpr const char* kFlightSound = "menu_bar_fly";
// Full swings of the alpha, from transparent to visible and back, in one `flash`.
constexpr int kFlashes = 3;
// The alpha swings past both ends, so that each text rests fully visible and changes unseen.
constexpr double kSwapMiddle = 0.7;
// With a middle of 0.7 the raw alpha runs from 0.7 - 0.8 = -0.1 to 0.7 + 0.8 = 1.5. It is clamped
// to 0..1, which gives the rest at either end.
constexpr double kSwapSwing = 0.8;

// `first` must be callable, while `second` may be empty. Clean-up goes in `first`, so the caller's
// callback already finds the target in its final state.
Callback thenCall(Callback first, Callback second) {
  return [first = std::move(first), second = std::move(second)] {
    first();
    if (second) second();
  };
}

Vec2 between(Vec2 from, Vec2 to, double progress) { return from * (1 - progress) + to * progress; }

// Both ends are copied into the closure, so moving the target meanwhile does not change the path;
// the next step simply overwrites it.
Connection tween(const Agent& agent, Seconds time, Vec2 from, Vec2 to, std::function<void(Vec2)> set,
                 Callback callback) {
  return transition::timePeriod(
      agent, time, [=, set = std::move(set)](double progress) { set(between(from, to, progress)); },
      std::move(callback));
}

Connection scaleNode(const Agent& agent, const Node& target, Seconds time, Vec2 from, Vec2 to, Callback callback) {
  return tween(
      agent, time, from, to, [target](Vec2 scale) { target.setScale(scale.x, scale.y); }, std::move(callback));
}

// An absent coordinate stays as the widget has it: at (100, 200), a point with only x = 300 gives
// (300, 200), a level move.
Vec2 resolve(Coordinates point, const Widget& widget) {
  return {point.x.value_or(widget.getPosition().x), point.y.value_or(widget.getPosition().y)};
}

void logMove(Vec2 from, Vec2 to) { base::log("Trailer Move {} {} {} {}", from.x, from.y, to.x, to.y); }

Connection moveAndReturn(const Agent& agent, Widget& target, Seconds time, Vec2 to, Callback callback) {
  // Read before the move starts, since the position changes from then on.
  const Vec2 home = target.getPosition();
  return uiNodeMove(agent, target, time, home, to,
                    thenCall([&target, home] { target.setPosition(home); }, std::move(callback)));
}

/// Calls `work` every frame with the agent's time as an angle, a period being a full turn.
Connection pulse(const Agent& agent, Seconds period, std::function<void(double angle)> work) {
  // The angle comes from the agent's time and not from the moment of the call, so pulses of one
  // period on one agent swing in step. `period` must not be zero.
  return agent.onFrame([period, work = std::move(work)](Seconds time, Seconds) { work(time * 2 * pi / period); });
}

/// Starts `launch` on the first `count` rows, `interval` apart, then shows or hides the rest.
void stagger(const Agent& agent, const std::vector<Widget*>& rows, Seconds interval, std::size_t count,
             const std::function<void(Widget&)>& launch, bool endShown, Callback callback) {
  // Capped, because `count` may exceed the number of rows.
  const auto firstOfRest = rows.begin() + static_cast<std::ptrdiff_t>(std::min(count, rows.size()));
  // The last to fly is counted among the rest as well.
  std::vector<Widget*> rest(firstOfRest - (count > 0 && count <= rows.size() ? 1 : 0), rows.end());
  // Each row is launched and then holds the series up for `interval`, the last one too. Three rows
  // at 0.1 s thus reach the end after 0.3 s, however long a single flight takes. Of five rows with
  // a count of 3, rows 0 to 2 fly and rows 2 to 4 are set at the end; with a count of 8 all fly
  // and none is set.
  async::eachSeries(
      agent, std::vector(rows.begin(), firstOfRest),
      [agent, interval, launch](Widget* row, const async::Done& done) {
        launch(*row);
        agent.setTimeout(interval, [done] { done(); });
      },
      [rest = std::move(rest), endShown, callback = std::move(callback)](const async::Error&) {
        for (Widget* row : rest) row->setVisible(endShown);
        if (callback) callback();
      });
}

}  // namespace

void Loop::cancel() const {
  // A second call does nothing, so it cannot overwrite what the target has been given since.
  if (!running_.active()) return;
  // Stopped before restoring, or a later step could undo the restored value.
  running_.cancel();
  restore_();
}

void wait(const Agent& agent, Seconds time, Callback callback) {
  // Without a callback no timer is set.
  if (callback) agent.setTimeout(time, std::move(callback));
}

void flashScreen(const Agent& agent, Display& display, Seconds time, Callback callback) {
  // On an agent that has ended nothing is shown, and `callback` is not called either.
  if (!agent.alive()) return;
  // On an agent of its own, so that the white goes even when the caller's agent ends first.
  const Agent flashing = agent.child();
  flashing.onDestroy([white = display.newBgColorStage(kWhite)] { white.remove(); });
  // Removing the agent takes the white away, and only then does `callback` run.
  flashing.setTimeout(time, thenCall([flashing] { flashing.remove(); }, std::move(callback)));
}

Connection uiNodeMove(const Agent& agent, Widget& target, Seconds time, Vec2 from, Vec2 to, Callback callback) {
  return tween(
      agent, time, from, to, [&target](Vec2 point) { target.setPosition(point); }, std::move(callback));
}

Connection uiNodeMoveTo(const Agent& agent, Widget& target, Seconds time, Coordinates to, Callback callback) {
  return uiNodeMove(agent, target, time, target.getPosition(), resolve(to, target), std::move(callback));
}

// The widget's position at the call is where the move ends, so it should already stand in its
// final place.
Connection uiNodeMoveFrom(const Agent& agent, Widget& target, Seconds time, Coordinates from, Callback callback) {
  logMove(resolve(from, target), target.getPosition());
  return uiNodeMove(agent, target, time, resolve(from, target), target.getPosition(), std::move(callback));
}

// Leaves the widget where it started: once the move is done it jumps home, and then `callback`
// runs. A caller that wants it gone has to hide it.
Connection uiNodeMoveOut(const Agent& agent, Widget& target, Seconds time, Coordinates to, Callback callback) {
  logMove(target.getPosition(), resolve(to, target));
  return moveAndReturn(agent, target, time, resolve(to, target), std::move(callback));
}

// The widget stays at the new place, unlike with `uiNodeMoveOutDistance`, so repeated calls add
// up.
Connection uiNodeMoveToDistance(const Agent& agent, Widget& target, Seconds time, Vec2 by, Callback callback) {
  return uiNodeMove(agent, target, time, target.getPosition(), target.getPosition() + by, std::move(callback));
}

Connection uiNodeMoveOutDistance(const Agent& agent, Widget& target, Seconds time, Vec2 by, Callback callback) {
  return moveAndReturn(agent, target, time, target.getPosition() + by, std::move(callback));
}

Connection uiNodeMoveFromDistance(const Agent& agent, Widget& target, Seconds time, Vec2 by, Callback callback) {
  return uiNodeMove(agent, target, time, target.getPosition() + by, target.getPosition(), std::move(callback));
}

Connection uiNodeScale(const Agent& agent, Widget& target, Seconds time, Vec2 from, Vec2 to, Callback callback) {
  return tween(
      agent, time, from, to, [&target](Vec2 scale) { target.setScale(scale.x, scale.y); }, std::move(callback));
}

// Grows or shrinks to the scale found at the call. Started in the middle of another scaling, it
// would take that passing value for the final one.
Connection uiNodeScaleIn(const Agent& agent, Widget& target, Seconds time, Vec2 from, Callback callback) {
  return uiNodeScale(agent, target, time, from, target.getScale(), std::move(callback));
}

Connection uiNodeFadeIn(const Agent& agent, Widget& target, Seconds time, Callback callback) {
  // The alpha is cleared before `show`, so a hidden widget does not appear at full strength first.
  // The plain `fadeIn` shows nothing by itself.
  return fadeIn(agent, target.node().setAlpha(0).show(), time, std::move(callback));
}

Connection uiNodeFadeOut(const Agent& agent, Widget& target, Seconds time, Callback callback) {
  return fadeOut(agent, target.node(), time, std::move(callback));
}

// Ends at a scale of 1 whatever the node had before, and does not show a hidden node.
Connection uiNodeAppearIn(const Agent& agent, const Node& target, Seconds time, Vec2 scale, Callback callback) {
  const auto appear = [target, scale](double progress) {
    const Vec2 now = between(scale, {1, 1}, progress);
    target.setAlpha(progress).setScale(now.x, now.y);
  };
  return transition::timePeriod(agent, time, appear, std::move(callback));
}

void listViewMoveIn(const Agent& agent, const Ui& ui, const std::vector<Widget*>& rows, Seconds time, Seconds interval,
                    std::size_t count, Callback callback) {
  if (!rows.empty()) ui.playSound(kFlightSound);
  // All rows start hidden. Those that fly are shown by their own fade, the rest together at the
  // end.
  for (Widget* row : rows) row->hide();
  const auto flyIn = [agent, time](Widget& row) {
    // The fade takes half the flight, so a row is fully visible for the second half of its way in
    // from the left.
    uiNodeFadeIn(agent, row, time / 2);
    uiNodeMoveFromDistance(agent, row, time, {-kFlightDistance, 0});
  };
  stagger(agent, rows, interval, count, flyIn, true, std::move(callback));
}

void listViewMoveOut(const Agent& agent, const std::vector<Widget*>& rows, Seconds time, Seconds interval,
                     std::size_t count, Callback callback) {
  const auto flyOut = [agent, time](Widget& row) {
    uiNodeFadeOut(agent, row, time);
    // The row flies to the right and then returns to its place, while the fade leaves it hidden
    // with its alpha back at 1. A later `listViewMoveIn` relies on that, because it takes the
    // current position as the goal.
    uiNodeMoveOutDistance(agent, row, time, {kFlightDistance, 0});
  };
  stagger(agent, rows, interval, count, flyOut, false, std::move(callback));
}

Connection rotation(const Agent& agent, const Node& target, Seconds time, double speed, Callback callback) {
  return transition::change(agent, target, time, &Node::setRotation, target.rotation(), speed * time,
                            std::move(callback));
}

Connection uiNodeRotation(const Agent& agent, Widget& target, Seconds time, double speed) {
  return rotation(agent, target.node(), time, speed);
}

Connection moveDistance(const Agent& agent, const Node& target, Seconds time, Vec2 by, Callback callback) {
  return transition::moveTo(agent, target, time, target.position() + by, std::move(callback));
}

// The front narrows to nothing in the first half and the back widens in the second, up to the
// front's original width. For a width of 1 the front is at 0.71 after a quarter, and the back at
// 0.29 after three quarters. The back is not touched before the middle, so the caller has to have
// it at zero width or out of sight.
Connection turnOverX(const Agent& agent, const Node& front, const Node& back, Seconds time, Callback callback) {
  const auto turn = [front, back, width = front.scale().x](double progress) {
    front.setScaleX(progress < 0.5 ? width * std::cos(progress * pi) : 0);
    if (progress >= 0.5) back.setScaleX(width * (1 - std::sin(progress * pi)));
  };
  return transition::timePeriod(agent, time, turn, std::move(callback));
}

// Nothing is put back afterwards: the node keeps the scale `to`.
Connection scaleOut(const Agent& agent, const Node& target, Seconds time, Vec2 to, Callback callback) {
  return scaleNode(agent, target, time, target.scale(), to, std::move(callback));
}

Connection scaleIn(const Agent& agent, const Node& target, Seconds time, Vec2 from, Callback callback) {
  return scaleNode(agent, target, time, from, target.scale(), std::move(callback));
}

Connection light(const Agent& agent, const Node& target, Seconds time, double from, Callback callback) {
  return transition::change(agent, target, time, &Node::setBrightness, from, 1, std::move(callback));
}

// Starts from full alpha, whatever the node has. At the end it is hidden before the alpha returns
// to 1, so it does not flare up, and a later `show` finds it opaque.
Connection fadeOut(const Agent& agent, const Node& target, Seconds time, Callback callback) {
  return transition::change(agent, target, time, &Node::setAlpha, 1, 0,
                            thenCall([target] { target.hide().setAlpha(1); }, std::move(callback)));
}

Connection fadeIn(const Agent& agent, const Node& target, Seconds time, Callback callback) {
  return transition::change(agent, target, time, &Node::setAlpha, 0, 1, std::move(callback));
}

Connection flash(const Agent& agent, const Node& target, Seconds time, Callback callback) {
  // The alpha is 0 at both ends and peaks at progress 1/6, 1/2 and 5/6. The node therefore ends
  // transparent, though not hidden.
  const auto pulses = [target](double progress) { target.setAlpha((1 - std::cos(progress * kFlashes * 2 * pi)) / 2); };
  return transition::timePeriod(agent, time, pulses, std::move(callback));
}

Connection barProgress(const Agent& agent, BarView& target, Seconds time, std::optional<double> from, double to,
                       Callback callback) {
  const auto fill = [&target](double value) { target.setValue(value); };
  // Only an absent `from` means the bar's current value; a given 0 starts from empty.
  return transition::change(agent, time, fill, from.value_or(target.getValue()), to, std::move(callback));
}

Connection changeBarNumber(const Agent& agent, BarView& target, Seconds time, double from, double to,
                           Callback callback) {
  // Rounded up, so the bar takes whole values only: 3.2 counts as 4. On the way down to 0 it stays
  // at 1 until the very end.
  const auto fill = [&target](double value) { target.setValue(std::ceil(value)); };
  return transition::change(agent, time, fill, from, to, std::move(callback));
}

Connection changeTextNumber(const Agent& agent, Label& target, Seconds time, double from, double to,
                            Callback callback) {
  // `llround` makes an integer of the rounded value, since `to_string` would write a double with
  // decimals: 41.2 becomes "42", not "42.000000".
  const auto write = [&target](double value) { target.setText(std::to_string(std::llround(std::ceil(value)))); };
  return transition::change(agent, time, write, from, to, std::move(callback));
}

Connection uiNodeBreath(const Agent& agent, Widget& target, Seconds period) {
  // Transparent at the start of each period and opaque in the middle. Being a plain connection, it
  // leaves the alpha where it was when cancelled.
  return pulse(agent, period, [node = target.node()](double angle) { node.setAlpha((1 - std::cos(angle)) / 2); });
}

Connection breathScale(const Agent& agent, const Node& target, Seconds period, double amplitude) {
  // Swings between 1 and 1 + 2 * amplitude: with 0.1, from 1 to 1.2. For a positive amplitude the
  // node does not fall below scale 1, and any scale it had before is overwritten.
  return pulse(agent, period, [=](double angle) { target.setScale(1 + amplitude * (1 + std::sin(angle))); });
}

Connection breathAlpha(const Agent& agent, const Node& target, Seconds period, double amplitude) {
  // Swings around one half: an amplitude of 0.4 gives 0.3 to 0.7, and 1 the full range. Beyond 1
  // the alpha would leave 0..1.
  return pulse(agent, period, [=](double angle) { target.setAlpha((1 + amplitude * std::sin(angle)) / 2); });
}

Loop breathWithFunctionAB(const Agent& agent, const Node& target, Callback first, Callback second, Seconds period) {
  // Whole turns decide whose go it is, and there the cosine is 1 and the alpha 0, so the change is
  // unseen. With a period of 2 s, second 1 lies in turn 1 and calls `second`, second 3 in turn 2
  // and calls `first`. The chosen one is called at every frame, not just at the change, so both
  // must be callable, cheap and harmless to repeat.
  const auto swap = [target, first = std::move(first), second = std::move(second)](double angle) {
    target.setAlpha(std::clamp(kSwapMiddle - kSwapSwing * std::cos(angle), 0.0, 1.0));
    (std::fmod(std::ceil(angle / (2 * pi)), 2) == 0 ? first : second)();
  };
  return {pulse(agent, period, swap), [target] { target.setAlpha(1); }};
}

Loop uiNodeChangeText(const Agent& agent, Label& target, std::string first, std::string second, Seconds period) {
  const auto showing = [&target](std::string text) {
    return [&target, text = std::move(text)] { target.setText(text); };
  };
  // Cancelling brings back the alpha only; the label keeps the text it showed last.
  return breathWithFunctionAB(agent, target.node(), showing(std::move(first)), showing(std::move(second)), period);
}

Loop shakeInterval(const Agent& agent, Widget& target, const Shake& shake) {
  const Node node = target.node();
  // Read once, so every shake swings from the same angle and no error builds up from one to the
  // next.
  const double rest = node.rotation();
  const auto swing = [node, rest, shake](double progress) {
    // A triangle wave: out and back once for each shake.
    const double phase = std::fmod(progress * shake.shakeTimes, 1);
    // The node swings to one side only. With 3 shakes, an amplitude of 10 and a rest of 0,
    // progress 0.25 gives phase 0.75 and a rotation of 5. After a whole number of shakes the phase
    // is 0 again, so the swing ends at rest.
    node.setRotation(rest + shake.amplitude * (1 - std::abs(2 * phase - 1)));
  };
  // `shakeTime` covers one way, out or back: 3 shakes of 0.05 s last 0.3 s. The interval should be
  // longer, or a new swing starts while the last one is still setting the rotation.
  const Seconds length = 2 * shake.shakeTime * shake.shakeTimes;
  return {agent.setInterval(shake.interval, [agent, length, swing] { transition::timePeriod(agent, length, swing); }),
          [node, rest] { node.setRotation(rest); }};
}

}  // namespace kivo::trailer
