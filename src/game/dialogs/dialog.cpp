#include "game/dialogs/dialog.h"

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
      stage_(engine_.display().newStage2D()) {
  agent_.onDestroy([stage = stage_] { stage.remove(); });
  replaceText(cfg_.font_title, args_.font_title);
  replaceText(cfg_.font_word, args_.font_word);
  replaceText(cfg_.txt_achivement_title, args_.txt_achivement_title);

  // Made before the layout, so the buttons are asked first. Nothing below answers while the dialog takes presses.
  ui.tapCatcher(agent_, stage_).catchDrag();
  ui.touchNode(agent_, stage_).setModal();
  layout_ = ui.load(cfg_.CCB, stage_, agent_);
  motion_ = layout_.player("data/action/" + cfg_.action, {{"mask", "black_bg"}, {"layer", "layer_bg"}});
}

void Dialog::ins() {
  if (args_.pre) args_.pre(*this);
  if (leaving_) return;
  motion_.playAction("up", [this] {
    if (args_.ready) args_.ready(*this);
    bind(cfg_.yes, Guard::WhileWaiting, args_.waitOk, args_.ok);
    bind(cfg_.yes1, Guard::WhileWaiting, args_.waitOk1, args_.ok1);
    bind(cfg_.no, Guard::WhileWaiting, args_.waitCancel, args_.cancel);
    bind(cfg_.exit, Guard::None, args_.waitCancel, args_.cancel);
  });
  motion_.pose("up");
}

void Dialog::bind(const std::optional<std::string>& button, Guard guard, const DialogArgs::WaitingCallback& wait,
                  const DialogArgs::Callback& after) {
  if (!button || !layout_.hasSelector(*button)) return;
  layout_.clear(*button);
  layout_.on(*button, [this, name = *button, guard, &wait, &after] {
    if (leaving_ || (guard == Guard::WhileWaiting && !waitingButtons_.insert(name).second)) return;
    wait ? wait(answerFor(name)) : leave(after);
  });
}

DialogAnswer Dialog::answerFor(const std::string& button) {
  return {.close = agent_.guard([this](std::function<void()> after) { leave(std::move(after)); }),
          .stayOpen = agent_.guard([this, button] { waitingButtons_.erase(button); })};
}

void Dialog::leave(std::function<void()> after) {
  if (std::exchange(leaving_, true)) return;
  stage_.lock();
  afterLeaving_ = std::move(after);
  motion_.playAction("down", [this] { finishLeaving(); });
}

void Dialog::finishLeaving() {
  if (!leaving_ || std::exchange(finished_, true)) return;
  // The agent may end within the callbacks, and this with it.
  const std::function<void()> after = std::move(afterLeaving_);
  const DialogArgs::Callback over = args_.overCallback;
  const base::Agent agent = agent_;
  if (after) after();
  if (over) over();
  agent.remove();
}

}  // namespace rozu
