#pragma once

#include <array>

#include "physics/units.h"

// The one table that every game is played on, in table pixels.
namespace physics {

/// The cushion lines are x = ±432 and y = ±216.
inline constexpr TablePoint kClothHalfSize{432, 216};
/// A ball in hand keeps its centre within this of the table's centre, on each axis.
inline constexpr TablePoint kPlacementHalfSize{419, 203};
/// For the opening shot the cue ball is placed at this x or left of it.
inline constexpr double kHeadAreaEdge = -215;

struct Pocket {
  TablePoint centre;
  /// A ball drops when its centre comes this close.
  double radius = 0;
};

/// A straight piece of cushion. Seen from `from` toward `to`, the cloth is on the left.
struct Cushion {
  TablePoint from;
  TablePoint to;
};

inline constexpr int kPocketCount = 6;
inline constexpr int kCushionCount = 18;
/// Cushion ids below this are rails; the others are the jaws of the pockets.
inline constexpr int kRailCount = 6;

/// By pocket id.
inline constexpr std::array<Pocket, kPocketCount> hole{{
    {{0, 237}, 27},      // top middle
    {{0, -237}, 27},     // bottom middle
    {{446, 230}, 29},    // top right
    {{446, -230}, 29},   // bottom right
    {{-446, -230}, 29},  // bottom left
    {{-446, 230}, 29},   // top left
}};

/// By cushion id. The jaws are a pixel off symmetry here and there; recorded strokes depend on it.
inline constexpr std::array<Cushion, kCushionCount> wall{{
    {{-27, 216}, {-400, 216}},     // top rail, left half
    {{-432, 184}, {-432, -184}},   // left rail
    {{-400, -216}, {-27, -216}},   // bottom rail, left half
    {{27, -216}, {400, -216}},     // bottom rail, right half
    {{432, -184}, {432, 184}},     // right rail
    {{400, 216}, {27, 216}},       // top rail, right half
    {{-400, 216}, {-418, 234}},    // top left pocket
    {{-450, 202}, {-432, 184}},    //
    {{-432, -184}, {-450, -202}},  // bottom left pocket
    {{-418, -234}, {-400, -216}},  //
    {{-27, -216}, {-23, -233}},    // bottom middle pocket
    {{22, -233}, {27, -216}},      //
    {{400, -216}, {418, -233}},    // bottom right pocket
    {{450, -201}, {432, -184}},    //
    {{432, 184}, {450, 202}},      // top right pocket
    {{418, 234}, {400, 216}},      //
    {{27, 216}, {22, 234}},        // top middle pocket
    {{-23, 234}, {-27, 216}},      //
}};

/// The knuckles as the developer overlay marks them. Balls bounce off the ends of `wall`, not these.
inline constexpr std::array<TablePoint, 12> wall_ball{{
    {-27, 216},
    {-400, 216},
    {-432, 184},
    {-432, -184},
    {-400, -216},
    {-32, -228},
    {27, -216},
    {400, -216},
    {432, -184},
    {432, 184},
    {400, 216},
    {27, 216},
}};

}  // namespace physics
