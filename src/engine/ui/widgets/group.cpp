/*
 * Gathers the switches among a layout node's children into a radio group and, if the group has a
 * name, offers its events as selectors.
 */
#include "engine/ui/widgets/group.h"

#include "engine/ui/layout/layout_state.h"
#include "engine/ui/widgets/switch.h"

namespace kivo {

void Group::toNode() {
  for (Widget* child : childs()) {
    auto* member = dynamic_cast<Switch*>(child);
    // A switch without a name has no key, so it stays out of the group.
    if (member && !member->name().empty()) addSwitch(member->name(), *member);
  }
  if (name().empty()) return;
  // Selectors carry no arguments, so these handlers drop them and fire plain signals instead.
  evSelected.add([this](const std::string&, Switch*, bool) { itemSelected_(); });
  evClearSelected.add([this](const std::string&, Switch*) { clearSelected_(); });
  layout().addSelector(name() + "_ItemSelected", itemSelected_);
  layout().addSelector(name() + "_ClearSelected", clearSelected_);
  layout().addSelector(name() + "_AllCleared", evAllCleared);
}

void Group::silence() {
  evSelected.clear();
  evClearSelected.clear();
  evAllCleared.clear();
  itemSelected_.clear();
  clearSelected_.clear();
}

}  // namespace kivo
