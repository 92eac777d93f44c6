#pragma once

#include "protocol/player_record.h"

namespace rozu {

/// In whole percent, a half rounded up; 0 without a win or without a game.
[[nodiscard]] int winRate(const protocol::PlayStatistics& info);

/// How many lesson packs have been finished with every star.
[[nodiscard]] int lessonCups(const protocol::PlayerRecord& player);

}  // namespace rozu
