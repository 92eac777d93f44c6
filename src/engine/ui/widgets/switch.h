#pragma once

#include "engine/ui/widgets/pressable.h"

namespace kivo {

/// A two-state button, off at first, that makes no click. A "btf_" selector gives the caption while it is on, and a
/// "btf_" name the one while it is off. While it is disabled its state cannot change.
class Switch final : public Pressable {
 public:
  static constexpr std::string_view kKindName = "switch";

  explicit Switch(const WidgetSeed& seed) : Pressable(seed, true) {}

  /// The signals behind the selectors "<name>_evOn" and "<name>_evOff".
  base::Signal<> evOn;
  base::Signal<> evOff;

  [[nodiscard]] bool getState() const { return state_; }
  /// Fires nothing and leaves the look alone.
  void setState(bool on);
  /// `setState` with the look to match: for showing a stored setting.
  void showState(bool on);
  /// Fires if the state changes, and leaves the look alone.
  void changeState(bool on);
  void changeState() { changeState(!state_); }

  void setNormal() override;
  void setSelected() override;
  void setEnabled(bool enabled) override;
  /// Whether touches change the look by themselves, as they do at first.
  void setAuto(bool automatic = true) { automatic_ = automatic; }

  [[nodiscard]] std::string tapSelector() const override;

 private:
  void toNode() override;
  void silence() override;
  void setDisabled() override { node().setPresentation(disabledLook_); }
  void onPress() override;
  void onTap() override { changeState(); }
  void onRelease() override;

  void showCaption();

  bool state_ = false;
  bool automatic_ = true;
  Look onLook_;
  Look offLook_;
  Look disabledLook_;
  Node onCaption_;
  Node offCaption_;
};

}  // namespace kivo
