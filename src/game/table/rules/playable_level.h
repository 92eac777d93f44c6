#pragma once

#include <optional>

#include "game/table/rules/level_table.h"

namespace rozu {

struct Client;

/// Whether a table may be played: one that no copy of reads is never played or graded. The player is told, and the
/// caller stays where it is.
[[nodiscard]] bool isPlayable(Client& client, const std::optional<LevelTable>& level);
/// What `isPlayable` tells the player of a table that no copy of reads, for a caller that moves on first.
void tellUnplayable(Client& client);

}  // namespace rozu
