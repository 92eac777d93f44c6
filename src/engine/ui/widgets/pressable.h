#pragma once

#include <memory>
#include <string>

#include "engine/ui/layout/naming.h"
#include "engine/ui/widgets/widget.h"

namespace kivo {

/// What a button and a switch have in common: a rectangle of the layout's size that takes taps while it is enabled.
class Pressable : public Widget {
 public:
  static constexpr std::string_view kKindName = "button or switch";

  [[nodiscard]] bool enabled() const { return enabled_; }
  /// While it is disabled it shows its disabled look, and neither it nor anything inside it takes touches.
  virtual void setEnabled(bool enabled);
  /// These two do nothing while it is disabled.
  virtual void setNormal() = 0;
  virtual void setSelected() = 0;

  /// The selector that a tap would fire now; empty for none.
  [[nodiscard]] virtual std::string tapSelector() const = 0;
  /// The area that answers, in the node's coordinates.
  [[nodiscard]] Box hitBox() const { return Box::anchored(settings().size, settings().anchor); }

 protected:
  using Look = std::shared_ptr<Presentation>;

  Pressable(const WidgetSeed& seed, bool enabledByDefault);

  virtual void setDisabled() = 0;
  virtual void onPress() = 0;
  virtual void onTap() = 0;
  virtual void onRelease() = 0;

  void catchPresses();
  /// The file, or the sheet's frame, of that name; nothing for an empty one.
  [[nodiscard]] Look makeLook(const std::string& picture) const;
  [[nodiscard]] Node makeCaption(const naming::Caption& caption) const;

 private:
  bool enabled_;
};

}  // namespace kivo
