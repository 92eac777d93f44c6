#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/ui/layout/layout.h"
#include "game/dialogs/dialog_buttons.h"
#include "game/dialogs/dialog_catalogue.h"
#include "protocol/config/shop_catalogue.h"

namespace kivo {
class Ui;
}

namespace rozu {

class Dialog;

/// Which dialog to open, what it says and whom it answers. Only `id` is needed.
struct DialogArgs {
  using Callback = std::function<void()>;
  using WaitingCallback = std::function<void(DialogAnswer)>;

  DialogId id{};

  // Each of these three replaces the catalogue's text, if the row has one.
  std::optional<std::string> font_title = {};
  std::optional<std::string> font_word = {};
  std::optional<std::string> txt_achivement_title = {};

  /// `Achievement`: whose icon to show.
  int achievementid = 0;
  /// The price button of `QuickBuy` and its like: chips or gems, and what it costs, which is `num` if given, else the
  /// `cost` of the goods.
  bool isChip = false;
  std::optional<std::int64_t> num = {};
  std::optional<protocol::Goods> price = {};
  /// `ChalkOffer`: 1 to 3.
  int skillnum = 0;
  /// `ChipsBought` and `GemsBought`.
  std::int64_t chips = 0;
  std::int64_t gems = 0;

  /// Before the dialog comes in, to add content; and when it has, just before its buttons answer.
  std::function<void(Dialog&)> pre = {};
  std::function<void(Dialog&)> ready = {};

  /// After the dialog has left by its `yes` button, its `yes1` button, or its `no` or `exit` button.
  Callback ok = {};
  Callback ok1 = {};
  Callback cancel = {};
  /// In their place, and at the press: the dialog stays, with that button dead, until it is given the answer.
  WaitingCallback waitOk = {};
  WaitingCallback waitOk1 = {};
  WaitingCallback waitCancel = {};
  /// After whichever of them ran.
  Callback overCallback = {};
  /// For the older dialog class alone: while it is open, nothing but its own buttons answers.
  bool onlyself = false;
};

/// One modal dialog, on a stage of its own. `Dialogs::open` makes it. It belongs to its agent, so whatever keeps a
/// reference must be guarded by `agent()`.
class Dialog {
 public:
  Dialog(kivo::Ui& ui, base::Agent agent, DialogDefinition row, DialogArgs args);
  Dialog(const Dialog&) = delete;
  Dialog& operator=(const Dialog&) = delete;

  [[nodiscard]] const base::Agent& agent() const { return agent_; }
  [[nodiscard]] kivo::Engine& engine() const { return engine_; }
  [[nodiscard]] const kivo::Stage& stage() const { return stage_; }
  [[nodiscard]] const kivo::Layout& layout() const { return layout_; }
  [[nodiscard]] const DialogArgs& args() const { return args_; }
  /// The catalogue's row with the caller's texts.
  [[nodiscard]] const DialogDefinition& cfg() const { return cfg_; }

  /// Runs `pre`, comes in, runs `ready` and binds the buttons.
  void ins();
  /// Goes out, runs `after` and `overCallback`, and ends. Only the first call counts.
  void leave(std::function<void()> after = {});
  /// For a dialog that has begun to leave: runs at once what its going out would run at the end, and ends.
  void finishLeaving();
  [[nodiscard]] bool leaving() const { return buttons_.leaving(); }

 private:
  kivo::Engine& engine_;
  base::Agent agent_;
  DialogDefinition cfg_;
  DialogArgs args_;
  kivo::Stage stage_;
  kivo::Layout layout_;
  kivo::Action motion_;
  DialogButtons buttons_;
  std::function<void()> afterLeaving_;
  bool finished_ = false;
};

}  // namespace rozu
