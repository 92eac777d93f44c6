#pragma once

#include "physics/units.h"

namespace physics {

/// What a table is tuned by. The defaults are the game's own, and every recorded stroke depends on
/// them; `Model` turns them into speeds and decelerations.
struct Constants {
  /// How hard the cloth brakes a sliding ball.
  Fixed sliding_friction = ceilFixed(0.003);
  /// How hard the cloth brakes a rolling ball.
  Fixed rolling_friction = ceilFixed(0.0003);
  /// How fast side spin wears off.
  Fixed ange_friction = ceilFixed(0.0006);
  /// How well a cushion grips a ball.
  Fixed line_friction = ceilFixed(0.1);
  /// The impulse of a full stroke.
  Fixed hit_max = ceilFixed(0.65);
  Fixed ball_m = ceilFixed(0.15);
  /// In physics units: 12.96 table pixels.
  Fixed ball_r = ceilFixed(0.027);
  /// How far off centre the tip strikes at the rim of the spin disc, in ball radii.
  Fixed hit_coefficient = ceilFixed(0.57);
  /// How lively the balls are against each other.
  Fixed crash_coefficient = ceilFixed(1);
  /// What a cushion multiplies the speed across it by.
  Fixed line_cut = ceilFixed(-0.85);
  /// How much of its roll a ball keeps at a cushion.
  Fixed line_ange_cut = ceilFixed(0.3);
};

}  // namespace physics
