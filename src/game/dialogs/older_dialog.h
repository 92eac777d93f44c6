#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/agent.h"
#include "base/signal.h"
#include "engine/framework/keyframes/action.h"
#include "engine/ui/layout/layout.h"
#include "game/dialogs/dialog.h"
#include "game/dialogs/environment.h"

namespace rozu {

class Tips;

/// The dialog class that came before `Dialog`: one object, built once, that shows the rows of the catalogue one at a
/// time on a single layout, "mode_dialog". Each kind of dialog is its layer `layer_<n>`, with the title `fnt_title<n>`
/// and the text `fnt_tip<n>`, as the row's `layer` says; a row without a layer cannot be shown, and answers as if
/// closed. Nothing in the game opens it.
///
/// The row is taken as it stands, and the caller's `font_title` and `font_word` come in its place. There is no `yes1`,
/// no `waitOk1`, and `pre` and `ready` of the arguments are not run: the hooks of `showDialog` take their place. It
/// adds no tap catcher: while a dialog comes in, no press reaches anything; once it is open, presses reach the screens
/// below too, unless `onlyself` is set, and then only its own buttons answer until it leaves.
class OlderDialog {
 public:
  using Hook = std::function<void(OlderDialog&)>;

  /// Its stage stays off the display except while a dialog is shown. It ends with `agent`.
  OlderDialog(const DialogEnvironment& environment, Tips& tips, const std::vector<DialogDefinition>& catalogue,
              const base::Agent& agent);
  OlderDialog(const OlderDialog&) = delete;
  OlderDialog& operator=(const OlderDialog&) = delete;
  virtual ~OlderDialog();

  /// Shows a row, once the last one has left. `pre` runs before it is filled in, `ready` once it has come in.
  void showDialog(DialogArgs args, Hook pre = {}, Hook ready = {});
  /// Goes out, runs `after`, and is ready for the next dialog. Only the first call of a dialog counts.
  void leave(std::function<void()> after = {});
  /// Ends the object, its touch filters and its stage.
  void remove();

  /// From `showDialog` until the end of `leave`.
  [[nodiscard]] bool isActive() const { return isActive_; }
  /// Those of the dialog shown; empty when there is none.
  [[nodiscard]] const std::optional<DialogArgs>& args() const { return args_; }
  [[nodiscard]] std::optional<int> id() const { return cfg_ ? std::optional(cfg_->id) : std::nullopt; }
  [[nodiscard]] const std::optional<DialogDefinition>& cfg() const { return cfg_; }
  [[nodiscard]] const kivo::Layout& layout() const { return layout_; }
  [[nodiscard]] const kivo::Stage& stage() const { return stage_; }

 protected:
  /// The settings-only form: its own layout, no texts put in at build, and of the row only its layer, its `exit`
  /// button and the live page of settings.
  enum class Form { Full, Setting };
  OlderDialog(const DialogEnvironment& environment, Tips& tips, const std::vector<DialogDefinition>& catalogue,
              const base::Agent& agent, Form form);

 private:
  void lock() const { stage_.lock(); }
  void unlock() const { stage_.unlock(); }
  void ins(DialogArgs args, const DialogDefinition& row, const Hook& pre, Hook ready);
  void putFixedTexts() const;
  void addStage();
  void fillFull();
  void showShareAward() const;
  void showBalance() const;
  void showAchievement();
  void showSettings();
  void removeStage();
  void registerButtons();
  void unregister();
  void goOut(std::function<void()> after);
  [[nodiscard]] std::vector<std::string> buttons() const;
  [[nodiscard]] std::string numbered(std::string_view name) const;

  const DialogEnvironment& environment_;
  Tips& tips_;
  const std::vector<DialogDefinition>& catalogue_;
  Form form_;
  base::ScopedConnection enterFilter_;
  base::ScopedConnection onlyselfFilter_;
  base::ScopedAgent agent_;
  /// Of the dialog shown; its end silences what that dialog left behind.
  base::ScopedAgent shown_;
  kivo::Stage stage_;
  kivo::Layout layout_;
  kivo::Action motion_;
  std::optional<DialogArgs> args_;
  std::optional<DialogDefinition> cfg_;
  DialogButtons answers_;
  bool isActive_ = false;
  bool entering_ = false;
  bool settingsBound_ = false;
};

/// The same object on a layout of settings alone, "mode_dialog_setting".
class DialogSetting : public OlderDialog {
 public:
  DialogSetting(const DialogEnvironment& environment, Tips& tips, const std::vector<DialogDefinition>& catalogue,
                const base::Agent& agent)
      : OlderDialog(environment, tips, catalogue, agent, Form::Setting) {}
};

}  // namespace rozu
