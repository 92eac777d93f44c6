#pragma once

#include <exception>

#include "protocol/reply.h"

namespace server {

// The `err` codes to which the client attaches no meaning of its own. Those it tests come from protocol.

inline constexpr int kUnknownCommand = 100;
/// An argument is missing, of the wrong type or out of range.
inline constexpr int kBadArguments = 101;
inline constexpr int kNotLoggedIn = 102;
inline constexpr int kBadCredential = 103;
inline constexpr int kNoSuchUser = 104;
using protocol::kCannotAfford;
inline constexpr int kLevelTooLow = 106;
/// Claimed before, or not earned yet.
inline constexpr int kNotDue = 107;
inline constexpr int kNotYourTurn = 108;
inline constexpr int kIllegalMove = 109;
using protocol::kNotStored;
using protocol::kTooOften;
inline constexpr int kServerFault = 500;

/// Thrown by a command, or by anything it calls, to undo its open transaction and answer with `err`.
struct Refusal : std::exception {
  explicit Refusal(int code) : err(code) {}
  [[nodiscard]] const char* what() const noexcept override { return "request refused"; }

  int err;
};

inline void require(bool holds, int err) {
  if (!holds) throw Refusal(err);
}

}  // namespace server
