#pragma once

#include <functional>
#include <string_view>

/// The ways between screens. Each struct is the argument of one screen or overlay, and its `kName` the dotted name.
/// A screen replaces the one before it (`Client::load`); an overlay runs on a child agent of its opener
/// (`Client::open`).
namespace rozu::routes {

using Callback = std::function<void()>;

/// A step that one screen leaves for the next to run. It calls `done` once, when it is over.
using Step = std::function<void(Callback done)>;

}  // namespace rozu::routes
