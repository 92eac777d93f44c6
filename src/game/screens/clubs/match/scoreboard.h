#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/layout/layout.h"

// The band over the table of a club match: the two players, with the prize between them.
namespace rozu {

struct Client;
struct ClubMatchData;
struct ScreenMode;

/// "5K" for whole thousands, and plain digits for anything else.
[[nodiscard]] std::string prizeText(std::int64_t chips);

/// Names, faces, levels and the prize.
void fillScoreboard(Client& client, const base::Agent& agent, const kivo::Layout& layout, const ClubMatchData& match);

/// Dims the player who waits.
void showShooter(const kivo::Layout& layout, int player);

/// Spreads the band over a wide view. In a tall one the table goes to the bottom edge and the band to the top.
void fitMatchLayout(const kivo::Layout& layout, const ScreenMode& mode);

}  // namespace rozu
