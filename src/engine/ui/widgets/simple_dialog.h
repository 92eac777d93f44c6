#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/ui/widgets/widget.h"

namespace kivo {

/// A widget that is shown and hidden as a dialog, and passes its buttons on as named events while it is open.
class SimpleDialog {
 public:
  explicit SimpleDialog(Widget& widget) : widget_(widget) {}
  SimpleDialog(const SimpleDialog&) = delete;
  SimpleDialog& operator=(const SimpleDialog&) = delete;

  void start() const { widget_.show(); }

  [[nodiscard]] base::Signal<>& event(const std::string& name) { return events_[name]; }
  void addSelector(base::Signal<>& selector, const std::string& eventName) {
    relays_.emplace_back(selector.add([&relayed = event(eventName)] { relayed(); }));
  }

  /// Also forgets the selectors and the events' listeners.
  void close() {
    widget_.hide();
    relays_.clear();
    for (auto& entry : events_) entry.second.clear();
  }

 private:
  Widget& widget_;
  std::map<std::string, base::Signal<>> events_;
  std::vector<base::ScopedConnection> relays_;
};

}  // namespace kivo
