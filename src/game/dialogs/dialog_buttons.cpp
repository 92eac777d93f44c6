/*
 * Decides what a press on a dialog's button does. Two pieces of state settle it: `waiting_` holds
 * the names of the buttons whose answer is pending, and `leaving_` silences all of them for good,
 * until `reset`.
 */
#include "game/dialogs/dialog_buttons.h"

#include <utility>

#include "base/log.h"

namespace rozu {

void DialogButtons::bind(const kivo::Layout& layout, const base::Agent& agent, const std::optional<std::string>& button,
                         Guard guard, WaitingCallback wait, Callback after) {
  if (!button || !layout.hasSelector(*button)) return;
  layout.clear(*button);
  base::log("[dialog] binds {}", *button);
  layout.on(*button,
            agent.guard([this, agent, name = *button, guard, wait = std::move(wait), after = std::move(after)] {
              // `insert` reports false for a name that is already there, so the second of two
              // quick presses on a guarded button is dropped. Only `stayOpen` or `reset` takes the
              // name out again.
              if (leaving_ || (guard == Guard::WhileWaiting && !waiting_.insert(name).second)) return;
              wait ? wait(answerFor(agent, name)) : leave(after);
            }));
}

DialogAnswer DialogButtons::answerFor(const base::Agent& agent, const std::string& button) {
  return {.close = agent.guard([this](Callback after) { leave(std::move(after)); }),
          .stayOpen = agent.guard([this, button] { waiting_.erase(button); })};
}

void DialogButtons::leave(Callback after) {
  // Set before `goOut_` runs, so a `leave` from within it does nothing.
  if (std::exchange(leaving_, true)) return;
  if (goOut_) goOut_(std::move(after));
}

void DialogButtons::reset() {
  waiting_.clear();
  leaving_ = false;
}

}  // namespace rozu
