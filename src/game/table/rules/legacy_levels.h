#pragma once

#include "base/random.h"
#include "game/table/rules/level_table.h"

namespace kivo {
class Files;
}

// The tables of the staged challenge: pack 0 is a full rack drawn anew at every load, packs 1 to 4 are fixed.
namespace rozu {

/// Where the sixteen balls of the random rack stand before their jitter, in table pixels: the cue ball's spot, then
/// rack spots 1 to 15.
inline constexpr std::array<physics::TablePoint, physics::kBallCount> kRackSpots{{
    {-216, 0},
    {216, 0},
    {240, 13},
    {241, -14},
    {264, 27},
    {265, 1},
    {264, -27},
    {289, 39},
    {291, 13},
    {289, -14},
    {288, -41},
    {314, 52},
    {313, 26},
    {314, -1},
    {313, -27},
    {313, -55},
}};
/// The rack spot, from 1, that always holds the 8 ball.
inline constexpr int kEightSpot = 5;

/// Table 0-0: every object ball a target, solids and stripes shuffled in one of two fill patterns.
[[nodiscard]] LevelTable legacyRack(base::Random& random);

/// Table `levelid` of pack `packageid`. A missing or bad one warns and gives the default rack.
[[nodiscard]] std::optional<LevelTable> loadLegacyLevel(const kivo::Files& files, int packageid, int levelid,
                                                        base::Random& random);

}  // namespace rozu
