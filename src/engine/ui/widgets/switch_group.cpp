#include "engine/ui/widgets/switch_group.h"

#include <algorithm>

#include "engine/ui/layout/layout_state.h"
#include "engine/ui/widgets/switch.h"

namespace kivo {

SwitchGroup::SwitchGroup(const std::map<std::string, Switch*>& members, bool strict) {
  for (const auto& [key, member] : members) join(key, *member);
  setStrict(strict);
}

void SwitchGroup::setStrict(bool strict) {
  strict_ = strict;
  for (const auto& entry : switches_) {
    if (const auto member = entry.second.lock()) member->setAuto(false);
  }
}

void SwitchGroup::join(const std::string& key, Switch& member) {
  switches_[key] = std::shared_ptr<Switch>(member.layout().shared_from_this(), &member);
  listening_.emplace_back(member.evOn.add([this, key] { choose(key, false); }));
  listening_.emplace_back(member.evOff.add([this, key] { switchedOff(key); }));
}

void SwitchGroup::addSwitch(const std::string& key, Switch& member) {
  join(key, member);
  if (strict_ && !selected_) choose(key, false);
}

void SwitchGroup::removeSwitch(const std::string& key) {
  if (Switch* leaving = member(key)) {
    leaving->evOn.clear();
    leaving->evOff.clear();
  }
  switches_.erase(key);
}

void SwitchGroup::removeSwitch(const Switch& member) {
  const auto entry = std::ranges::find(switches_, &member, [](const auto& known) { return known.second.lock().get(); });
  if (entry != switches_.end()) removeSwitch(std::string(entry->first));
}

void SwitchGroup::removeAllSwitch() {
  while (!switches_.empty()) removeSwitch(std::string(switches_.begin()->first));
}

Switch* SwitchGroup::member(const std::string& key) const {
  const auto entry = switches_.find(key);
  return entry == switches_.end() ? nullptr : entry->second.lock().get();
}

Switch* SwitchGroup::getSelection() const { return selected_ ? member(*selected_) : nullptr; }

void SwitchGroup::choose(const std::string& key, bool byCode) {
  evClearSelected(selected_.value_or(""), getSelection());
  selected_ = key;
  evSelected(key, member(key), byCode);
  refresh();
}

void SwitchGroup::switchedOff(const std::string& key) {
  if (selected_ != key) return;
  if (!strict_) return announceClearing();
  if (Switch* selection = getSelection()) selection->setState(true);
}

void SwitchGroup::announceClearing() {
  evClearSelected(selected_.value_or(""), getSelection());
  evAllCleared();
  selected_.reset();
}

void SwitchGroup::clearSelection() {
  announceClearing();
  refresh();
}

void SwitchGroup::reset() {
  selected_.reset();
  refresh();
}

void SwitchGroup::refresh() {
  const auto members = switches_;  // Their handlers may change the group.
  for (const auto& [key, entry] : members) {
    if (const auto member = entry.lock()) {
      member->changeState(selected_ == key);
      member->setNormal();
    }
  }
}

}  // namespace kivo
