/*
 * Turns scenario steps into touches, wheel turns and key presses on the selected device's game.
 * Coordinates in a scenario are stage points and are converted to screen points before they reach
 * the input. Taps by name or text wait until their target is found and still; the raw gestures act
 * at once. Between the parts of a gesture the rig has to tick, or the game would not see them as
 * separate events.
 */
#include <cstdlib>

#include "drive/finger.h"
#include "drive/sight.h"
#include "drive/steps.h"

namespace drive {
namespace {

constexpr base::Seconds kDragTime = 0.4;
/// Long enough for a list to forget the finger's speed.
constexpr base::Seconds kRestTime = 0.3;
constexpr base::Seconds kFlingTime = 0.1;
// The most, in screen units, that a target may move between two looks and still count as still.
constexpr double kStillDistance = 0.5;
constexpr int kFramesToBind = 90;

// Reads two neighbouring words as x and y: index 0 gives the first point of a step, index 2 the
// second.
kivo::Vec2 pointAt(Rig& rig, const Step& step, std::size_t index) {
  return stageToScreen(rig, {step.number(index), step.number(index + 1)});
}

struct Target {
  kivo::Vec2 point;
  /// Whether it is known to answer a tap.
  bool answers = false;
};

std::optional<Target> targetOf(const std::optional<kivo::LiveButton>& button) {
  return button ? std::optional(Target{button->tapPoint, button->bound}) : std::nullopt;
}

/// Like a player, waits for the target to be there and to have stopped moving. Dialogs show their buttons before these
/// answer, so a target that does not is given some time first.
void tapWhenReady(Rig& rig, const std::string& what, const std::function<std::optional<Target>()>& locate) {
  std::optional<Target> now;
  int framesStill = 0;
  rig.waitFor(what, [&] {
    // `before` becomes what the last look found, and `now` what this one finds. At least two looks
    // are therefore needed before anything is tapped.
    const std::optional<Target> before = std::exchange(now, locate());
    const bool still = before && now && (now->point - before->point).length() < kStillDistance;
    // Any movement, or a look that finds nothing, starts the count again.
    framesStill = still ? framesStill + 1 : 0;
    // A target that answers is tapped at the first still look. One that does not must be still for
    // 91 looks in a row, and is then tapped all the same.
    return still && (now->answers || framesStill > kFramesToBind);
  });
  // `now` has a value here, because the condition cannot hold without one.
  tapAt(rig, now->point);
}

void tap(Rig& rig, const Step& step) {
  // A number as the first word means a stage point, which is tapped without waiting for anything.
  if (step.isNumber(0)) return tapAt(rig, pointAt(rig, step, 0));
  const int nth = step.words.size() > 1 ? step.integer(1) : 1;
  tapWhenReady(rig, "the button " + step.text, [&] { return targetOf(findButton(rig.client(), step.word(0), nth)); });
}

void tapText(Rig& rig, const Step& step) {
  tapWhenReady(rig, "the text \"" + step.text + '"', [&]() -> std::optional<Target> {
    // Searched anew at each look, so a button that appears late still goes before a plain text. A
    // text never counts as answering and so waits out the full count.
    if (const auto button = targetOf(findCaption(rig.client(), step.text))) return button;
    const auto text = findText(rig.client(), step.text);
    return text ? std::optional(Target{text->screen}) : std::nullopt;
  });
}

void fling(Rig& rig, const Step& step) {
  rig.client().host.input().press(pointAt(rig, step, 0));
  // The finger lifts right after the slide, with no rest, so its speed is still there at the
  // release.
  slide(rig, pointAt(rig, step, 0), pointAt(rig, step, 2), kFlingTime);
  rig.client().host.input().release();
}

void drag(Rig& rig, const Step& step) {
  const kivo::Vec2 end = pointAt(rig, step, 2);
  rig.client().host.input().press(pointAt(rig, step, 0));
  slide(rig, pointAt(rig, step, 0), end, kDragTime);
  // A slide from a point to itself holds the finger still while time passes, so that the release
  // is not taken for a fling.
  slide(rig, end, end, kRestTime);
  rig.client().host.input().release();
  rig.tick();
}

void turnWheel(Rig& rig, const Step& step) {
  const kivo::Vec2 point = pointAt(rig, step, 0);
  const int notches = step.integer(2);
  // -3 gives three frames of -1 each, and 0 does nothing.
  for (int notch = 0; notch < std::abs(notches); ++notch) {
    rig.client().host.input().scroll(point, notches < 0 ? -1 : 1);
    rig.tick();
  }
}

void pressKey(Rig& rig, const Step& step) {
  const std::string name = step.text == "space" ? " " : step.text;
  rig.client().host.input().pressKey(name);
  // A frame between press and release, so that the game sees the key down.
  rig.tick();
  rig.client().host.input().releaseKey(name);
  rig.tick();
}

}  // namespace

void addInputSteps(Steps& steps) {
  steps.add("tap SYMBOL [N] | X Y", "Taps a button (the Nth of its name or selector) once it answers, or a stage point",
            tap);
  steps.add("tap-text TEXT", "Taps the button with this caption, or else this text", tapText);
  steps.add("drag X1 Y1 X2 Y2", "Drags, rests and lifts", drag);
  steps.add("fling X1 Y1 X2 Y2", "Lifts at speed", fling);
  steps.add("press X Y", "Puts the finger down",
            [](Rig& rig, const Step& step) { rig.client().host.input().press(pointAt(rig, step, 0)); });
  steps.add("move X Y", "Moves it", [](Rig& rig, const Step& step) {
    // The tick comes first, so that the press or move before this one gets a frame of its own.
    rig.tick();
    rig.client().host.input().moveTo(pointAt(rig, step, 0));
  });
  steps.add("release", "Lifts it", [](Rig& rig, const Step&) { rig.client().host.input().release(); });
  steps.add("wheel X Y NOTCHES", "Turns the mouse wheel over a stage point, a notch a frame; positive scrolls up",
            turnWheel);
  steps.add("key NAME", "back, enter, space, up, A, 1...", pressKey);
  steps.add("type TEXT", "Types into the text field",
            [](Rig& rig, const Step& step) { rig.client().host.input().typeText(step.text); });
}

}  // namespace drive
