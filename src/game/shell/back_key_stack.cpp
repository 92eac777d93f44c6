#include "game/shell/back_key_stack.h"

namespace rozu {

BackKeyStack::BackKeyStack(const base::Agent& agent, kivo::Input& input) {
  listening_ = agent.listen(input.key, [this](const kivo::KeyReport& key) {
    if (key.down && key.name == kivo::key::kBack) pressed();
  });
}

void BackKeyStack::set(Handler handler) {
  handlers_.clear();
  push(std::move(handler));
}

void BackKeyStack::push(Handler handler) { handlers_.push_back(std::move(handler)); }

void BackKeyStack::pressed() {
  if (handlers_.empty()) return;
  // Taken off before it runs, so that it may push or set others.
  Handler last = handlers_.size() > 1 ? std::move(handlers_.back()) : handlers_.back();
  if (handlers_.size() > 1) handlers_.pop_back();
  last();
}

}  // namespace rozu
