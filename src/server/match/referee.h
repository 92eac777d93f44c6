#pragma once

#include <optional>
#include <span>

#include "physics/layout.h"
#include "physics/shot.h"
#include "physics/step.h"
#include "protocol/config/clubs.h"

namespace server {

/// A player's balls, named by the highest of them as `color` is on the wire.
enum class Group { Open = 0, Solids = 7, Stripes = 15 };

[[nodiscard]] Group opposite(Group group);
/// On an open table, all fourteen.
[[nodiscard]] physics::BallMask ballsOf(Group group);

/// Each is the id of the tip that announces it.
enum class Foul {
  CueBallPotted = 102001,
  OpponentsBallHit = 102002,
  /// No ball was hit, a break that potted nothing drove fewer than four object balls to a cushion, or a ball missed
  /// its called pocket.
  NoEffectiveContact = 102003,
  EightBallHit = 106003,
  Timeout = 105001,
};

/// The shooter's position before a shot.
struct Situation {
  protocol::CallRule calls = protocol::CallRule::None;
  bool isBreak = false;
  Group group = Group::Open;
  physics::BallMask offTable = 0;
  std::optional<int> calledBall;
  /// 0 to 5.
  std::optional<int> calledPocket;

  /// The shooter has cleared their group.
  [[nodiscard]] bool isOnEightBall() const;
  [[nodiscard]] bool mustCallPocket() const;
  [[nodiscard]] bool mustCallBall() const;
  /// Whether `ball`, which may be any number, is on the table and the shooter's to play.
  [[nodiscard]] bool isTarget(int ball) const;
};

/// What a shot did.
struct ShotFacts {
  /// The ball that the cue ball struck first.
  std::optional<int> firstBall;
  /// In the order of dropping.
  std::span<const physics::Pocketing> potted;
  /// In the order of striking.
  std::span<const physics::CushionContact> cushions;

  /// The facts of a shot played out; they last as long as `shot`.
  [[nodiscard]] static ShotFacts of(const physics::ShotLog& shot) {
    return {shot.firstBall(), shot.potted, shot.cushions};
  }
};

/// A break that pots nothing is still legal when it drives this many object balls to a cushion.
inline constexpr int kObjectBallsToCushionsOnABreak = 4;

/// For the shooter.
enum class Outcome { Continue, Turn, Foul, Win, Lose };

struct Ruling {
  Outcome outcome = Outcome::Turn;
  /// Present when the outcome is a foul.
  std::optional<Foul> foul;
  /// The shooter's group, if this shot has decided it.
  std::optional<Group> assigned;

  bool operator==(const Ruling&) const = default;
};

/// The rules of the club match.
[[nodiscard]] Ruling judge(const Situation& before, const ShotFacts& shot);

}  // namespace server
