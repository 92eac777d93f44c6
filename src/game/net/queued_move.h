#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "game/net/attached_match.h"
#include "protocol/json.h"

namespace rozu {

/// One pushed message of a match, read and ready to be played on the table.
struct QueuedMove {
  std::string_view cmd;
  /// Absent only if the message could not be read, and so plays as a resynchronisation.
  std::optional<std::int64_t> msgid;
  std::function<void(AttachedMatch&)> play;
};

struct MoveReader {
  std::string_view cmd;
  /// Gives nothing for an unusable push that the match can do without.
  std::optional<QueuedMove> (*read)(protocol::JsonView push);
};

/// One for each command that goes through the move queue.
[[nodiscard]] std::span<const MoveReader> moveReaders();

}  // namespace rozu
