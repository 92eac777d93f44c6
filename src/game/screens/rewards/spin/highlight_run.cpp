/*
 * Steps a highlight round the board on timers and reports each step to its listener. Laps repeat
 * until enough have been run and an answer is in, and only the end of a lap looks at the answer.
 * From there it either reports failure or runs one more lap and on to the prize, taking the slow
 * steps last.
 */
#include "game/screens/rewards/spin/highlight_run.h"

#include <array>

#include "protocol/config/spin.h"

namespace rozu {
namespace {

using protocol::kSpinCells;

struct Pace {
  base::Seconds hold;
  base::Seconds fade;
};

constexpr int kLeastLaps = 3;
constexpr Pace kFullSpeed{0.025, 0.075};
constexpr std::array<Pace, 7> kSlowSteps{
    {{0, 0.02}, {0.1, 0.1}, {0.3, 0.18}, {0.5, 0.26}, {0.7, 0.34}, {0.9, 0.42}, {1.1, 0.5}}};

}  // namespace

HighlightRun::HighlightRun(const base::Agent& agent, Listener listener)
    : agent_(agent.child()), listener_(std::move(listener)) {
  lapStep(0);
}

void HighlightRun::answer(std::optional<std::size_t> cell) {
  answered_ = true;
  prize_ = cell;
}

void HighlightRun::lapStep(std::size_t cell) {
  if (cell == kSpinCells) return endLap();
  listener_.onStep(cell, kFullSpeed.hold, kFullSpeed.fade);
  agent_.setTimeout(kFullSpeed.hold, [this, cell] { lapStep(cell + 1); });
}

void HighlightRun::endLap() {
  // The lap is counted before the answer is looked at, so laps spent waiting count too. A failure
  // also has to wait for the third lap.
  if (++laps_ < kLeastLaps || !answered_) return lapStep(0);
  prize_ ? landingStep(0) : listener_.onFailed();
}

void HighlightRun::landingStep(std::size_t step) {
  // With 20 cells and prize 3, steps 0 to 22 are shown. Steps 0 to 15 run at full speed, and step
  // 16, with 7 left, takes the first slow pace. Step 22 holds cell 2 for 1.1 seconds, and then
  // cell 3 is reported as landed. At least 20 steps are run, so the whole slow table fits even for
  // prize 0.
  const std::size_t left = kSpinCells + *prize_ - step;
  if (left == 0) return listener_.onLanded(*prize_);
  const Pace pace = left > kSlowSteps.size() ? kFullSpeed : kSlowSteps[kSlowSteps.size() - left];
  listener_.onStep(step % kSpinCells, pace.hold, pace.fade);
  // No hold means that the next cell lights in the same moment.
  if (pace.hold == 0) return landingStep(step + 1);
  agent_.setTimeout(pace.hold, [this, step] { landingStep(step + 1); });
}

}  // namespace rozu
