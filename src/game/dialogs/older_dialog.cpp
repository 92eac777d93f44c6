/*
 * Shows one catalogue row at a time on a single prebuilt stage. `showDialog` checks the request,
 * `ins` stores the arguments and the row, fills the layout and plays the way in, and
 * `registerButtons` then hands the buttons to `answers_`. An answer or a `leave` goes through
 * `answers_` to `goOut`, which plays the way out, undoes the filling and clears the stored state.
 * As the layout is reused, what `addStage` shows has to be hidden again in `removeStage`, and each
 * `lock` needs its `unlock`.
 */
#include "game/dialogs/older_dialog.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/log.h"
#include "engine/framework/engine.h"
#include "engine/host/display.h"
#include "engine/ui/ui.h"
#include "game/dialogs/art_font/art_text.h"
#include "game/dialogs/dialog_content.h"
#include "game/dialogs/pack_picture.h"
#include "game/dialogs/settings_page.h"
#include "game/net/user_info.h"

namespace rozu {
namespace {

constexpr int kSettingsLayer = 5;
constexpr int kChalkLayer = 17;
// The id of a row, while the two constants above are layer numbers.
constexpr int kDownloading = 8002;
constexpr std::array kShareLines = {"txt_layer10_sharereward", "txt_layer13_sharereward", "txt_layer16_sharereward"};

}  // namespace

OlderDialog::OlderDialog(const DialogEnvironment& environment, Tips& tips,
                         const std::vector<DialogDefinition>& catalogue, const base::Agent& agent)
    : OlderDialog(environment, tips, catalogue, agent, Form::Full) {}

OlderDialog::OlderDialog(const DialogEnvironment& environment, Tips& tips,
                         const std::vector<DialogDefinition>& catalogue, const base::Agent& agent, Form form)
    : environment_(environment),
      tips_(tips),
      catalogue_(catalogue),
      form_(form),
      agent_(agent.child()),
      stage_(environment.ui.engine().display().newStage2D()),
      answers_([this](std::function<void()> after) { goOut(std::move(after)); }) {
  // The callback holds its own copy of the handle, since `agent_` is declared before `stage_` and
  // so is destroyed after it.
  agent_.onDestroy([stage = stage_] { stage.remove(); });
  layout_ = environment_.ui.load(form_ == Form::Full ? "mode_dialog" : "mode_dialog_setting", stage_, agent_);
  motion_ = layout_.player("data/action/menu", {{"mask", "black_bg"}, {"layer", "layer_bg"}});
  if (form_ == Form::Full) putFixedTexts();
  environment_.ui.engine().display().removeStage(stage_);
}

OlderDialog::~OlderDialog() = default;

void OlderDialog::remove() {
  enterFilter_.cancel();
  onlyselfFilter_.cancel();
  shown_.remove();
  agent_.remove();
}

void OlderDialog::putFixedTexts() const {
  layout_.write("txt_tip17_num", "50", "mid28white");
  layout_.write("txt_layer17_num", "X5", "mid28white");
  layout_.write("txt_tip6_num", "", "mid28white");
  for (const char* line : kShareLines) {
    if (layout_.has(line)) layout_.write(line, "", "mid18white");
  }
  layout_.write("txt_fbshare", "SHARE", "mid");
  layout_.write("txt_fblogin", "Connect", "mid");
}

void OlderDialog::showDialog(DialogArgs args, Hook pre, Hook ready) {
  const auto row = std::ranges::find(catalogue_, static_cast<int>(args.id), &DialogDefinition::id);
  std::optional<std::string> refusal;
  if (isActive_) {
    refusal = "another dialog is still shown";
  } else if (row == catalogue_.end()) {
    refusal = "the catalogue has no such row";
  } else if (!row->layer || !layout_.has("layer_" + row->layerName())) {
    refusal = "it has no layer here";
  }
  // A refusal answers at once through `cancel` and then `overCallback`. It leaves the state of a
  // dialog already on the screen alone, and neither hook runs.
  if (refusal) {
    base::warn("the older dialog cannot show row {}: {}", static_cast<int>(args.id), *refusal);
    if (args.cancel) args.cancel();
    if (args.overCallback) args.overCallback();
    return;
  }
  // With no node in its list this filter lets no press through. `registerButtons` lifts it, or
  // `goOut` if the dialog is sent away early.
  enterFilter_ = environment_.ui.touchTree().filter({});
  isActive_ = true;
  ins(std::move(args), *row, pre, std::move(ready));
}

// Arguments and row are stored before `pre` runs, so the hook can read them through `args()` and
// `cfg()`. `answers_` is reset so that this dialog can be answered afresh.
void OlderDialog::ins(DialogArgs args, const DialogDefinition& row, const Hook& pre, Hook ready) {
  lock();
  shown_ = agent_.child();
  answers_.reset();
  args_ = std::move(args);
  cfg_ = row;
  if (pre) pre(*this);
  addStage();
  motion_.pose("up");
  entering_ = true;
  shown_.setTimeout(0, [this, ready = std::move(ready)] {
    motion_.playAction("up", shown_.guard([this, ready] {
      // `goOut` clears `entering_` and unlocks the stage itself, so an end of the action that
      // arrives after it must not bind the buttons or unlock a second time.
      if (!std::exchange(entering_, false)) return;
      if (ready) ready(*this);
      registerButtons();
      unlock();
    }));
  });
}

std::string OlderDialog::numbered(std::string_view name) const { return std::string(name) + cfg_->layerName(); }

// Showing, hiding and the `onlyself` filter all use this list, so the three agree. A name that the
// row leaves out or the layout lacks is dropped, and the settings form takes the exit alone.
std::vector<std::string> OlderDialog::buttons() const {
  std::vector<std::string> names;
  for (const auto& button :
       form_ == Form::Full ? std::vector{cfg_->yes, cfg_->no, cfg_->exit} : std::vector{cfg_->exit}) {
    if (button && layout_.has(*button)) names.push_back(*button);
  }
  return names;
}

void OlderDialog::addStage() {
  layout_.show(numbered("layer_"));
  for (const std::string& button : buttons()) layout_.show(button);
  if (form_ == Form::Full) fillFull();
  if (cfg_->layerNumber() == kSettingsLayer) showSettings();
  environment_.ui.bringToFront(stage_);
}

void OlderDialog::fillFull() {
  const DialogArgs& args = *args_;
  const DialogDefinition& cfg = *cfg_;
  if (cfg.yes == "btt_menu3_yes") {
    layout_.show("bt_menu3_yes");
    layout_.write("txt_tip6_num", priceText(args.num, args.price), "mid28white");
  }
  if (cfg.yes == "btt_fblogin") layout_.show("bt_fblogin");
  if (cfg.yes == "btt_fbshare") {
    layout_.show("bt_fbshare");
    showShareAward();
  }
  // An argument wins over the row, and with neither nothing is written. For layer 3 the title goes
  // to `fnt_title3`.
  const std::optional<std::string> text = args.font_word ? args.font_word : cfg.font_word;
  const std::optional<std::string> title = args.font_title ? args.font_title : cfg.font_title;
  if (text && layout_.has(numbered("fnt_tip"))) layout_.write(numbered("fnt_tip"), *text, "mid");
  if (title && layout_.has(numbered("fnt_title"))) layout_.write(numbered("fnt_title"), *title, "mid");
  if (cfg.layer_bg) layout_.show(fmt::format("layer_public_{}", *cfg.layer_bg));
  layout_.node("img_menu3_chip").changeAction(args.isChip ? "ui_public_chipbg.png" : "ui_public_cny.png");
  if (cfg.layer_chip) showBalance();
  if (cfg.id == kDownloading) layout_.show("layer12_downframe");
  if (cfg.layerNumber() == kChalkLayer) {
    layout_.show("bt_menu6_yes");
    showChalkIcon(layout_.node("img_icon_layer17"), args.skillnum);
  }
  if (args.id == DialogId::Achievement) showAchievement();
}

void OlderDialog::showShareAward() const {
  // Without an award the lines are hidden, not merely left unwritten, since they may still hold
  // the text of an earlier dialog.
  const std::optional<std::string> line = shareAwardLine(environment_.userinfo);
  for (const char* name : kShareLines) {
    if (!layout_.has(name)) continue;
    layout_.show(name, line.has_value());
    if (line) layout_.write(name, *line, "mid18white");
  }
}

void OlderDialog::showBalance() const {
  ArtText artText(environment_.ui.engine());
  rozu::showBalance(layout_, artText, environment_.userinfo, args_->isChip);
}

void OlderDialog::showAchievement() {
  const kivo::Node holder = layout_.node("img_icon_layer10");
  // The holder is part of the reused layout, so the last medal is taken out first. The new picture
  // runs on `shown_`, which the next dialog replaces.
  holder.removeChildren();
  showPackPicture(environment_.ui.engine(), environment_.packs, shown_, holder,
                  achievementIconUri(args_->achievementid));
}

void OlderDialog::showSettings() {
  layout_.show("img_setting");
  if (form_ == Form::Full) {
    // The layout outlives the dialog, so the handlers are added at the first showing and later
    // ones just redraw. Binding again would make one tap run its handlers twice.
    if (!std::exchange(settingsBound_, true)) {
      bindOlderSettingsPage(layout_, environment_.record, environment_.sounds, tips_);
    }
    showOlderSettings(layout_, environment_.record);
  } else {
    if (!std::exchange(settingsBound_, true))
      fillSettingsPage(layout_, environment_.record, environment_.sounds, tips_);
    showSharedSettings(layout_, environment_.record);
  }
}

// Has to run while `cfg_` is still set, because the layer, the buttons and the background are
// found through it.
void OlderDialog::removeStage() {
  layout_.hide(numbered("layer_"));
  for (const std::string& button : buttons()) {
    layout_.hide(button);
    layout_.clear(button);
  }
  if (cfg_->layerNumber() == kSettingsLayer) layout_.hide("img_setting");
  if (form_ == Form::Full) {
    for (const char* shown :
         {"bt_menu3_yes", "bt_fblogin", "bt_fbshare", "layer_chip", "layer_cny", "layer12_downframe", "bt_menu6_yes"}) {
      layout_.hide(shown);
    }
    for (const char* line : kShareLines) {
      if (layout_.has(line)) layout_.hide(line);
    }
    if (cfg_->layer_bg) layout_.hide(fmt::format("layer_public_{}", *cfg_->layer_bg));
  }
  environment_.ui.engine().display().removeStage(stage_);
}

void OlderDialog::registerButtons() {
  using enum DialogButtons::Guard;
  const DialogArgs& args = *args_;
  if (form_ == Form::Full) {
    answers_.bind(layout_, shown_, cfg_->yes, WhileWaiting, args.waitOk, args.ok);
    answers_.bind(layout_, shown_, cfg_->no, WhileWaiting, args.waitCancel, args.cancel);
  }
  answers_.bind(layout_, shown_, cfg_->exit, None, args.waitCancel, args.cancel);

  std::vector<const kivo::TouchNode*> own;
  for (const std::string& button : buttons()) {
    if (const kivo::TouchNode* node = environment_.ui.touchTree().find(layout_.node(button))) own.push_back(node);
  }
  enterFilter_.cancel();
  // Takes over from the filter of the way in: the touch nodes of the row's own buttons are let
  // through until `unregister` cancels it.
  if (args_->onlyself) onlyselfFilter_ = environment_.ui.touchTree().filter(std::move(own));
}

void OlderDialog::unregister() { onlyselfFilter_.cancel(); }

// Does nothing while no dialog is shown; otherwise `answers_` passes the call on to `goOut`.
void OlderDialog::leave(std::function<void()> after) {
  if (isActive_) answers_.leave(std::move(after));
}

void OlderDialog::goOut(std::function<void()> after) {
  // Sent away while it came in: what the coming in held must not outlast it.
  if (std::exchange(entering_, false)) {
    enterFilter_.cancel();
    unlock();
  }
  unregister();
  // Held until the way out ends. For a dialog sent away early the calls run lock in `ins`, unlock
  // above, lock here and unlock at the end, so they stay paired.
  lock();
  motion_.playAction("down", [this, after = std::move(after)] {
    if (after) after();
    removeStage();
    // Copied out because the reset destroys the arguments that own it. It runs with `args()` and
    // `id()` already empty but `isActive()` still true, so a `showDialog` made from inside it is
    // refused. `after`, by contrast, ran while the arguments and the row were still there.
    const DialogArgs::Callback over = args_->overCallback;
    args_.reset();
    cfg_.reset();
    unlock();
    if (over) over();
    isActive_ = false;
  });
}

}  // namespace rozu
