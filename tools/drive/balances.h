#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "drive/rig.h"
#include "protocol/player_record.h"
#include "server/accounts/account.h"

namespace drive {

/// The account that the selected device is signed in to, or else the guest that it remembers.
[[nodiscard]] std::optional<server::UserId> accountOf(Rig& rig);
/// The same, or a Failure.
[[nodiscard]] server::UserId existingAccountOf(Rig& rig);

/// The selected device's account as the server would send it now.
[[nodiscard]] protocol::OwnRecord serverRecord(Rig& rig);

/// A figure of a record by name: gold, rmb, level, skill.2, cue.9001, win... Throws a Failure for an unknown name.
[[nodiscard]] std::int64_t amountOf(const protocol::OwnRecord& record, const std::string& item);

/// Where the game's chips, gems, tickets, energy and chalks differ from the server's, in words; nothing if they agree.
[[nodiscard]] std::optional<std::string> balanceDifference(Rig& rig);

}  // namespace drive
