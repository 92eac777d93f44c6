#pragma once

#include <functional>
#include <string_view>
#include <utility>

/// The ways between screens. Each struct is the argument of one screen or overlay, and its `kName` the dotted name.
/// A screen replaces the one before it (`Navigator::load`); an overlay runs on a child agent of its opener
/// (`Navigator::open`).
namespace rozu::routes {

/// A callback that may be left out: calling an empty one does nothing.
template <class... Args>
struct Handler : std::function<void(Args...)> {
  using Function = std::function<void(Args...)>;
  using Function::Function;
  Handler(Function function) : Function(std::move(function)) {}

  void operator()(Args... args) const {
    if (*this) Function::operator()(std::forward<Args>(args)...);
  }
};

using Callback = Handler<>;

/// A step that one screen leaves for the next to run. It calls `done` once, when it is over.
using Step = std::function<void(Callback done)>;

}  // namespace rozu::routes
