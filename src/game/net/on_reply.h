#pragma once

#include <functional>
#include <optional>

#include "protocol/reply.h"

namespace rozu {

/// Gets a request's reply, whose `err` tells of any failure. May always be left empty. One that can outlive its screen
/// is wrapped in that screen's `agent.guard`.
template <class Answer = protocol::Reply>
using OnReply = std::function<void(const Answer&)>;

/// Gets nothing on success.
using OnDone = std::function<void(const std::optional<protocol::Error>&)>;

/// Calls `callback` unless it is empty.
template <class... Args>
void notify(const std::function<void(Args...)>& callback, const auto&... args) {
  if (callback) callback(args...);
}

}  // namespace rozu
