#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/signal.h"

namespace kivo {

class Switch;

/// Keeps at most one of some switches on. It does not keep them alive.
///
/// It listens to its members' own `evOn` and `evOff`, so clearing those detaches it. Its events nest: turning the
/// members to match a new selection fires their signals, which come back here before the outer call goes on.
class SwitchGroup {
 public:
  explicit SwitchGroup(bool strict = false) : strict_(strict) {}
  SwitchGroup(const std::map<std::string, Switch*>& members, bool strict);
  SwitchGroup(const SwitchGroup&) = delete;
  SwitchGroup& operator=(const SwitchGroup&) = delete;

  /// The key and switch of the new selection, and whether `select` made it.
  base::Signal<const std::string&, Switch*, bool> evSelected;
  /// Before the selection changes or is cleared: its key and switch, empty and null when there is none.
  base::Signal<const std::string&, Switch*> evClearSelected;
  base::Signal<> evAllCleared;

  /// A strict group turns its selection back on when that is switched off, and selects a member that joins while it has
  /// no selection. Either way, the present members stop changing their looks under the finger.
  void setStrict(bool strict);

  void addSwitch(const std::string& key, Switch& member);
  /// These clear all listeners of the members that leave, the screen's too.
  void removeSwitch(const std::string& key);
  void removeSwitch(const Switch& member);
  void removeAllSwitch();

  void select(const std::string& key) { choose(key, true); }
  [[nodiscard]] Switch* getSelection() const;
  [[nodiscard]] const std::optional<std::string>& selected() const { return selected_; }
  void clearSelection();
  /// `clearSelection` without the group's events.
  void reset();

 private:
  void join(const std::string& key, Switch& member);
  [[nodiscard]] Switch* member(const std::string& key) const;
  void choose(const std::string& key, bool byCode);
  void switchedOff(const std::string& key);
  void announceClearing();
  void refresh();

  std::map<std::string, std::weak_ptr<Switch>> switches_;
  std::optional<std::string> selected_;
  bool strict_ = false;
  std::vector<base::ScopedConnection> listening_;
};

}  // namespace kivo
