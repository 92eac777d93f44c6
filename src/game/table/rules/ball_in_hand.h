#pragma once

#include "physics/table.h"

namespace rozu {

/// Where a ball in hand may be set down.
enum class PlacementArea { Cloth, HeadArea };

/// Carries `ball` to `wish`, or to the nearest point of `area`. False when another ball is in the way: it then stays
/// where it was, or, if that was off the cloth, takes a free spot close by.
bool placeInHand(physics::Table& table, int ball, physics::TablePoint wish, PlacementArea area);

}  // namespace rozu
