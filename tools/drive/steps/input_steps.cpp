#include "drive/finger.h"
#include "drive/sight.h"
#include "drive/steps.h"

namespace drive {
namespace {

constexpr base::Seconds kDragTime = 0.4;
/// Long enough for a list to forget the finger's speed.
constexpr base::Seconds kRestTime = 0.3;
constexpr base::Seconds kFlingTime = 0.1;
constexpr double kStillDistance = 0.5;

kivo::Vec2 pointAt(Rig& rig, const Step& step, std::size_t index) {
  return stageToScreen(rig, {step.number(index), step.number(index + 1)});
}

/// Like a player, waits for the target to be there and to have stopped moving.
void tapWhenStill(Rig& rig, const std::string& what, const std::function<std::optional<kivo::Vec2>()>& locate) {
  std::optional<kivo::Vec2> before;
  std::optional<kivo::Vec2> now;
  rig.waitFor(what, [&] {
    before = std::exchange(now, locate());
    return before && now && (*now - *before).length() < kStillDistance;
  });
  tapAt(rig, *now);
}

std::optional<kivo::Vec2> tapPointOf(const std::optional<kivo::LiveButton>& button) {
  return button ? std::optional(button->tapPoint) : std::nullopt;
}

void tap(Rig& rig, const Step& step) {
  if (step.isNumber(0)) return tapAt(rig, pointAt(rig, step, 0));
  const int nth = step.words.size() > 1 ? step.integer(1) : 1;
  tapWhenStill(rig, "the button " + step.text, [&] { return tapPointOf(findButton(rig.client(), step.word(0), nth)); });
}

void tapText(Rig& rig, const Step& step) {
  // A caption shows before its button answers, so a bare text is only tapped when it has stayed bare for a while.
  constexpr int kFramesToStayBare = 90;
  int bareFrames = 0;
  tapWhenStill(rig, "the text \"" + step.text + '"', [&]() -> std::optional<kivo::Vec2> {
    if (const auto button = findCaption(rig.client(), step.text)) return button->tapPoint;
    const auto text = findText(rig.client(), step.text);
    bareFrames = text ? bareFrames + 1 : 0;
    return bareFrames > kFramesToStayBare ? std::optional(text->screen) : std::nullopt;
  });
}

void fling(Rig& rig, const Step& step) {
  rig.client().host.input().press(pointAt(rig, step, 0));
  slide(rig, pointAt(rig, step, 0), pointAt(rig, step, 2), kFlingTime);
  rig.client().host.input().release();
}

void drag(Rig& rig, const Step& step) {
  const kivo::Vec2 end = pointAt(rig, step, 2);
  rig.client().host.input().press(pointAt(rig, step, 0));
  slide(rig, pointAt(rig, step, 0), end, kDragTime);
  slide(rig, end, end, kRestTime);
  rig.client().host.input().release();
  rig.tick();
}

void pressKey(Rig& rig, const Step& step) {
  const std::string name = step.text == "space" ? " " : step.text;
  rig.client().host.input().pressKey(name);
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
    rig.tick();
    rig.client().host.input().moveTo(pointAt(rig, step, 0));
  });
  steps.add("release", "Lifts it", [](Rig& rig, const Step&) { rig.client().host.input().release(); });
  steps.add("key NAME", "back, enter, space, up, A, 1...", pressKey);
  steps.add("type TEXT", "Types into the text field",
            [](Rig& rig, const Step& step) { rig.client().host.input().typeText(step.text); });
}

}  // namespace drive
