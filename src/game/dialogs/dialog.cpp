/*
 * Carries one dialog from its layout to its end. The constructor builds the stage and the layout,
 * and `ins` plays the entrance and then hands the buttons to `DialogButtons`. Every departure goes
 * through `buttons_`, whose callback locks the stage, stores what is to run and plays "down";
 * `finishLeaving` then runs the callbacks and removes the agent, which takes the stage away.
 */
#include "game/dialogs/dialog.h"

#include "base/log.h"
#include "engine/framework/engine.h"
#include "engine/host/display.h"
#include "engine/ui/ui.h"

namespace rozu {
namespace {

void replaceText(std::optional<std::string>& text, const std::optional<std::string>& replacement) {
  if (text && replacement) text = replacement;
}

}  // namespace

Dialog::Dialog(kivo::Ui& ui, base::Agent agent, DialogDefinition row, DialogArgs args)
    : engine_(ui.engine()),
      agent_(std::move(agent)),
      cfg_(std::move(row)),
      args_(std::move(args)),
      stage_(engine_.display().newStage2D()),
      buttons_([this](std::function<void()> after) {
        stage_.lock();
        afterLeaving_ = std::move(after);
        motion_.playAction("down", [this] { finishLeaving(); });
      }) {
  // Holds the stage itself and not `this`, so it doesn't depend on the dialog still existing.
  agent_.onDestroy([stage = stage_] { stage.remove(); });
  replaceText(cfg_.font_title, args_.font_title);
  replaceText(cfg_.font_word, args_.font_word);
  replaceText(cfg_.txt_achivement_title, args_.txt_achivement_title);

  // Made before the layout, so the buttons are asked first. Nothing below answers while the dialog takes presses.
  ui.tapCatcher(agent_, stage_, [] { base::log("[dialog] a tap beside the buttons"); }).catchDrag();
  ui.touchNode(agent_, stage_).setModal();
  layout_ = ui.load(cfg_.CCB, stage_, agent_);
  motion_ = layout_.player("data/action/" + cfg_.action, {{"mask", "black_bg"}, {"layer", "layer_bg"}});
}

void Dialog::ins() {
  if (args_.pre) args_.pre(*this);
  // `pre` may already have called `leave`. Coming in now would start "up" against the "down" that
  // is playing.
  if (buttons_.leaving()) return;
  motion_.playAction("up", [this] {
    if (args_.ready) args_.ready(*this);
    using enum DialogButtons::Guard;
    // Bound only here, so a press during the entrance reaches no button. `exit` shares its
    // callbacks with `no` but has no guard: it still answers while `no` waits.
    buttons_.bind(layout_, agent_, cfg_.yes, WhileWaiting, args_.waitOk, args_.ok);
    buttons_.bind(layout_, agent_, cfg_.yes1, WhileWaiting, args_.waitOk1, args_.ok1);
    buttons_.bind(layout_, agent_, cfg_.no, WhileWaiting, args_.waitCancel, args_.cancel);
    buttons_.bind(layout_, agent_, cfg_.exit, None, args_.waitCancel, args_.cancel);
  });
  motion_.pose("up");
}

void Dialog::leave(std::function<void()> after) { buttons_.leave(std::move(after)); }

void Dialog::finishLeaving() {
  // Both the end of "down" and an outside caller may get here, and only the first runs the
  // callbacks. A call before the leaving has begun doesn't use up `finished_`.
  if (!buttons_.leaving() || std::exchange(finished_, true)) return;
  // The agent may end within the callbacks, and this with it.
  const std::function<void()> after = std::move(afterLeaving_);
  const DialogArgs::Callback over = args_.overCallback;
  const base::Agent agent = agent_;
  if (after) after();
  if (over) over();
  agent.remove();
}

}  // namespace rozu
