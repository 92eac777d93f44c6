#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "physics/constants.h"
#include "physics/layout.h"
#include "physics/motion/simulation.h"
#include "physics/quaternion.h"
#include "physics/sight.h"
#include "physics/step.h"
#include "physics/stroke.h"

namespace physics {

/// Sixteen balls on the table of geometry.h. The same layout, mask and stroke give the same shot on
/// every machine. A table is a plain value that shares nothing: copy it to look ahead.
///
/// A ball is in play unless it is masked or potted. A resting ball stays where it is until it is
/// struck, even when it overlaps another or stands off the cloth. A ball number outside 0-15 throws
/// `std::out_of_range`.
class Table {
 public:
  /// Every ball starts in play at the centre.
  explicit Table(const Constants& constants = {});

  /// Puts all sixteen balls in play and at rest. They keep their orientation.
  void init(const Layout& layout);

  /// Takes the balls of `mapFlag` off the table. One whose bit is cleared returns where it last
  /// stood, even if it had been potted.
  void updateMapFlag(BallMask mapFlag);

  /// Sets a ball down at rest, wherever `spot` is, and brings it back if it was potted; a masked ball
  /// stays masked. False when it overlaps a ball in play there, but it is moved all the same.
  bool freeBall(Point spot, int ball = kCueBall);

  /// Strikes the cue ball; `update` runs the shot. Does nothing without an aim, power or a cue ball.
  void hit(const Stroke& stroke);

  /// Advances 1/60 s. Never allocates.
  Step update();

  /// A potted ball stays at the point where it dropped.
  [[nodiscard]] Point getPosition(int ball) const;
  [[nodiscard]] Quaternion getRotate(int ball) const;
  [[nodiscard]] Layout layout() const;
  /// The masked and the potted balls.
  [[nodiscard]] BallMask offTable() const;

  /// Where the cue ball first touches something when sent along `aim`. Cheap enough for every frame.
  [[nodiscard]] Sight sight(Direction aim) const;

  /// The computer's shot at one of `targets` from where the balls rest: a pot if one is clear, else a
  /// legal contact, and no scratch if it can help it. With no legal stroke at all it fouls as softly
  /// as it can, touching a ball and leaving the 8 and the cue ball on the table; it strikes no ball
  /// only where every touch would sink one of them. It is meant to go through
  /// `asPlayedByComputer`. Targets that are not on the cloth are ignored; with none left it is a soft
  /// roll. Its effort is counted in sweeps of a ball against a ball or the table, within a fixed
  /// budget of 320,000, so the same table gives the same shot on every machine: under 4 ms on a
  /// 2.4 GHz core, 1.6 ms with no way out, and 0.35 ms with the cue ball boxed in. `effort`, if
  /// given, is told the sweeps that it took.
  [[nodiscard]] Stroke doAI(std::span<const int> targets, std::int64_t* effort = nullptr) const;

  /// The same with the cue ball in hand anywhere in `area`: where to set it down, clear of the other
  /// balls, and the shot from there. It sets it down for the easiest pot, straight or at a cut; failing
  /// that, for a legal contact, from where the cue ball lies if it can, or else from beside one of
  /// `targets`. Only where no spot gives either does it foul, from where the cue ball lies, or the
  /// nearest free spot of `area` if that is outside it. Within the same budget as `doAI`.
  [[nodiscard]] Placement doAIWithBallInHand(std::span<const int> targets, Area area,
                                             std::int64_t* effort = nullptr) const;

 private:
  void turnMovingBalls();
  [[nodiscard]] static BallMask maskOfTargets(std::span<const int> targets);

  Simulation simulation_;
  std::array<Quaternion, kBallCount> orientations_;
};

}  // namespace physics
