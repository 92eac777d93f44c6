#pragma once

#include "engine/ui/widgets/pressable.h"

namespace kivo {

/// A push button with a normal, a pressed and a disabled look. One whose layout does not enable it starts disabled.
///
/// At a tap its handlers run, then it clicks, and only then does it come up.
class Button final : public Pressable {
 public:
  static constexpr std::string_view kKindName = "button";

  explicit Button(const WidgetSeed& seed) : Pressable(seed, false) {}

  /// The signal behind its selector.
  base::Signal<> evTapped;

  void setNormal() override;
  void setSelected() override;
  /// Only the look; see `setEnabled`.
  void setDisabled() override;

  /// The layout's selector, or else the name with "_tap".
  [[nodiscard]] std::string tapSelector() const override { return selector().value_or(""); }
  /// The text that a "btf_" selector draws; not alive when there is none.
  [[nodiscard]] const Node& caption() const { return caption_; }

 private:
  void toNode() override;
  void silence() override { evTapped.clear(); }
  void onPress() override { setSelected(); }
  void onTap() override;
  void onRelease() override { setNormal(); }

  [[nodiscard]] std::optional<std::string> selector() const;
  [[nodiscard]] const std::string& orNormal(const std::string& picture) const;
  void showLook(const Look& look);
  void dimCaption(bool dimmed);

  Look normal_;
  Look selected_;
  Look disabled_;
  Node caption_;
};

}  // namespace kivo
