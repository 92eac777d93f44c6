#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "protocol/fields.h"

namespace protocol {

/// Why a request failed: a code of the server's, or a text of the client's own.
class Error {
 public:
  Error() = default;
  Error(int code) : code_(code), text_(std::to_string(code)) {}  // NOLINT(google-explicit-constructor)
  Error(std::string text) : text_(std::move(text)) {}            // NOLINT(google-explicit-constructor)
  Error(const char* text) : text_(text) {}                       // NOLINT(google-explicit-constructor)

  [[nodiscard]] std::optional<int> code() const { return code_; }
  /// The text, or the code's digits.
  [[nodiscard]] const std::string& text() const { return text_; }

  bool operator==(const Error&) const = default;

 private:
  std::optional<int> code_;
  std::string text_;
};

/// The server's `err` for too few chips, gems, tickets, energy or items.
inline constexpr int kCannotAfford = 105;

/// The server's `err` for a request that came too soon after the others of its link or account. Ask again later.
inline constexpr int kTooOften = 110;
/// The server's `err` for what it cannot write down now, its disk being full or failing: nothing was done. Ask again
/// later.
inline constexpr int kNotStored = 503;

/// The connection dropped while the request waited.
inline constexpr const char* kDisconnected = "disconnected";
/// The gate closed without naming a game server.
inline constexpr const char* kGateDisconnect = "gateDisconnect";
/// The client's `err` for a step of reaching the server that was given up on, no answer having come in time.
inline constexpr const char* kTimedOut = "timedOut";
/// The reply claimed success but lacked what the caller cannot do without.
inline constexpr const char* kUnusableReply = "unusableReply";

enum class MoveResult { Ok, Fail };
constexpr std::array<std::string_view, 2> wireNames(MoveResult) { return {"ok", "fail"}; }

/// What every reply holds.
struct Reply {
  /// Absent on success.
  std::optional<Error> err;
  /// Set on success by the commands whose callers test it.
  bool ok = false;
  /// On the moves of a match only.
  std::optional<MoveResult> result;
  PROTOCOL_FIELDS(err, ok, result);
};

/// A reply that on success also holds a `Body`. After a failure the body has its default values.
template <class Body>
struct ReplyWith : Reply, Body {
  void visitFields(auto& visitor) { visitBoth(*this, visitor); }
  void visitFields(auto& visitor) const { visitBoth(*this, visitor); }
  static constexpr bool kListsFields = true;

 private:
  static void visitBoth(auto& reply, auto& visitor) {
    visitBase<Reply>(reply, visitor);
    if (!reply.err) visitBase<Body>(reply, visitor);
  }
};

[[nodiscard]] inline Reply success() { return {.ok = true}; }

template <class Body>
[[nodiscard]] ReplyWith<Body> success(Body body) {
  return {success(), std::move(body)};
}

template <class Answer = Reply>
[[nodiscard]] Answer failure(Error error) {
  Answer answer{};
  answer.err = std::move(error);
  return answer;
}

}  // namespace protocol
