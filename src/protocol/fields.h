#pragma once

#include <string_view>

// A struct that travels as JSON names its members once, with one of these macros, and codec.h reads and
// writes it from that list. A member's name is its name on the wire, less a trailing underscore (`friend_`).

namespace protocol {

/// A yes or no that is written when it is false too, for the commands that send their flag either way. A bool member
/// is left out when false.
struct Flag {
  constexpr Flag(bool on = false) : on(on) {}     // NOLINT(google-explicit-constructor): it stands in for a bool.
  constexpr operator bool() const { return on; }  // NOLINT(google-explicit-constructor)
  bool on;
};

}  // namespace protocol

/// Lists the members that travel.
#define PROTOCOL_FIELDS(...) PROTOCOL_EXTENDS(::protocol::NoFields __VA_OPT__(, ) __VA_ARGS__)

/// Lists the members that travel beside those of `Base`, in the same JSON object.
#define PROTOCOL_EXTENDS(Base, ...)                   \
  void visitFields(auto& visitor) {                   \
    ::protocol::visitBase<Base>(*this, visitor);      \
    visitor(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
  }                                                   \
  void visitFields(auto& visitor) const {             \
    ::protocol::visitBase<Base>(*this, visitor);      \
    visitor(#__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
  }                                                   \
  static constexpr bool kListsFields = true

/// A message sent under `command`, with the members that travel.
#define PROTOCOL_MESSAGE(command, ...)                  \
  static constexpr std::string_view kCommand = command; \
  PROTOCOL_FIELDS(__VA_ARGS__)

/// A message that the server answers with a `ReplyType`.
#define PROTOCOL_REQUEST(command, ReplyType, ...) \
  using Answer = ReplyType;                       \
  PROTOCOL_MESSAGE(command, __VA_ARGS__)

namespace protocol {

struct NoFields;

template <class T>
concept ListsFields = T::kListsFields;

template <class Base>
void visitBase(auto& record, auto& visitor) {
  if constexpr (ListsFields<Base>) record.Base::visitFields(visitor);
}

}  // namespace protocol
