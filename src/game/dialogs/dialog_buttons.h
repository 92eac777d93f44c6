#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "base/agent.h"
#include "engine/ui/layout/layout.h"

namespace rozu {

/// How a `waitOk` or its like ends the wait. Both calls do nothing once the dialog has begun to leave.
struct DialogAnswer {
  /// Closes the dialog, and then runs the callback, which may be empty.
  std::function<void(std::function<void()> after)> close;
  /// The button answers the next press again.
  std::function<void()> stayOpen;
};

/// The answering buttons of a dialog, and its leaving: a press either waits for an answer or leaves, no button answers
/// once the dialog has begun to leave, and it leaves only once.
class DialogButtons {
 public:
  using Callback = std::function<void()>;
  using WaitingCallback = std::function<void(DialogAnswer)>;
  /// Takes the dialog away and then runs the callback that it is given.
  using GoOut = std::function<void(Callback after)>;

  /// Whether a button is dead from its press until its answer, or answers every press.
  enum class Guard { WhileWaiting, None };

  explicit DialogButtons(GoOut goOut) : goOut_(std::move(goOut)) {}
  // Its listeners hold on to it.
  DialogButtons(const DialogButtons&) = delete;
  DialogButtons& operator=(const DialogButtons&) = delete;

  /// Replaces the listeners of the selector `button`, when the layout has it. A press calls `wait` with an answer or,
  /// without one, leaves and then runs `after`. Nothing of it outlives `agent`.
  void bind(const kivo::Layout& layout, const base::Agent& agent, const std::optional<std::string>& button, Guard guard,
            WaitingCallback wait, Callback after);

  /// The first call goes out and then runs `after`; later ones do nothing.
  void leave(Callback after = {});
  [[nodiscard]] bool leaving() const { return leaving_; }

  /// For a dialog object that is shown again: every button answers, and it may leave once more.
  void reset();

 private:
  [[nodiscard]] DialogAnswer answerFor(const base::Agent& agent, const std::string& button);

  GoOut goOut_;
  std::set<std::string> waiting_;
  bool leaving_ = false;
};

}  // namespace rozu
