#pragma once

#include <functional>
#include <vector>

#include "base/agent.h"
#include "engine/host/input.h"

namespace rozu {

/// Handlers of the back key, the newest answering first. Each press runs the top handler and takes it off, unless it is
/// the only one left, which then answers every press.
class BackKeyStack {
 public:
  using Handler = std::function<void()>;

  /// Listens for as long as both it and `agent` live.
  BackKeyStack(const base::Agent& agent, kivo::Input& input);

  /// Leaves that handler alone on the stack.
  void set(Handler handler);
  void push(Handler handler);
  void clear() { handlers_.clear(); }
  [[nodiscard]] std::size_t size() const { return handlers_.size(); }

 private:
  void pressed();

  std::vector<Handler> handlers_;
  base::ScopedConnection listening_;
};

}  // namespace rozu
