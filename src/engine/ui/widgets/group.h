#pragma once

#include "engine/ui/widgets/switch_group.h"
#include "engine/ui/widgets/widget.h"

namespace kivo {

/// A layout's radio group, not strict at first. Its members are its named children that are switches, keyed by name.
/// Its selectors are "<name>_ItemSelected", "<name>_ClearSelected" and "<name>_AllCleared".
class Group final : public Widget, public SwitchGroup {
 public:
  static constexpr std::string_view kKindName = "group";

  explicit Group(const WidgetSeed& seed) : Widget(seed) {}

 private:
  void toNode() override;
  void silence() override;

  base::Signal<> itemSelected_;
  base::Signal<> clearSelected_;
};

}  // namespace kivo
