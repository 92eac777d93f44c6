#pragma once

#include <span>

#include "physics/units.h"

namespace physics {

inline constexpr int kStepsPerSecond = 60;

// Strengths and speeds are physics units a second; a full stroke starts at about 4.3 x `ONE`.

struct BallContact {
  /// The lower ball number, so the cue ball is always `a`.
  int a = 0;
  int b = 0;
  /// How fast the two closed along the line of their centres.
  Fixed strength = 0;
  bool operator==(const BallContact&) const = default;
};

struct CushionContact {
  int ball = 0;
  /// Index into `wall`.
  int cushion = 0;
  /// The ball's speed across the cushion.
  Fixed strength = 0;
  bool operator==(const CushionContact&) const = default;
};

struct Pocketing {
  int ball = 0;
  /// Index into `hole`.
  int pocket = 0;
  Fixed speed = 0;
  bool operator==(const Pocketing&) const = default;
};

/// What happened in one step, each list in order of time. The lists belong to the table and last
/// until its next `update`.
struct Step {
  /// False once every ball rests; that last step can still have events.
  bool moving = false;
  std::span<const BallContact> contacts;
  std::span<const CushionContact> cushions;
  std::span<const Pocketing> potted;
};

}  // namespace physics
