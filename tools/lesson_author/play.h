#pragma once

#include <complex>
#include <map>
#include <numbers>
#include <vector>

#include "game/table/rules/level_table.h"
#include "physics/shot.h"
#include "physics/table.h"

namespace author {

/// A point or a vector in table pixels.
using Spot = std::complex<double>;
using Path = std::vector<Spot>;

inline constexpr double kBallWidth = 26;
inline constexpr double kDegree = std::numbers::pi / 180;

inline Spot spotOf(physics::TablePoint point) { return {point.x, point.y}; }
inline Spot spotOf(physics::Point point) { return spotOf(physics::physics2table(point)); }
inline Spot unit(Spot vector) { return vector / std::abs(vector); }
[[nodiscard]] double distance(const Path& path, Spot spot);

/// The balls between two strokes.
struct Position {
  physics::Layout balls{};
  physics::BallMask off = physics::kAllBalls;

  [[nodiscard]] Spot operator[](int ball) const { return spotOf(balls.at(static_cast<std::size_t>(ball))); }
  [[nodiscard]] bool has(int ball) const { return !physics::contains(off, ball); }
  void put(int ball, Spot spot);
};

/// A stroke as a coach sees it.
struct Play {
  Position start;
  physics::Stroke stroke;
  physics::ShotResult result;
  /// The rails that the cue ball took before and after it first struck a ball, and those that other balls took.
  std::vector<int> kicks, rails, banks;
  /// Those of `rails` that came before it struck a second ball.
  std::vector<int> railsToSecond;
  bool cueBallRattled = false;
  /// Degrees between the cue ball's approach and the struck ball's line.
  double cut = 0;
  /// The length of the cue ball's way after the contact.
  double run = 0;
  /// How far it went along the struck ball's line before it met anything else; negative when it drew back.
  double follow = 0;

  [[nodiscard]] Position end() const { return {result.map, result.mapFlag}; }
  [[nodiscard]] Spot rest() const { return spotOf(result.map[physics::kCueBall]); }
  [[nodiscard]] double seconds() const { return static_cast<double>(result.steps) / physics::kStepsPerSecond; }
  [[nodiscard]] int cushions() const { return static_cast<int>(kicks.size() + banks.size()); }
  /// Whether just the balls of `step` dropped, into its open pockets.
  [[nodiscard]] bool passes(const rozu::JudgeStep& step) const;
  /// Whether it passes and leaves the cue ball in the circle too.
  [[nodiscard]] bool masters(const rozu::JudgeStep& step) const;
};

[[nodiscard]] Play play(const Position& start, const physics::Stroke& stroke);
/// A table on which `stroke` has just been struck from `start`, to be stepped by hand.
[[nodiscard]] physics::Table struckTable(const Position& start, const physics::Stroke& stroke);
/// The recorded strokes of a level, one after the other.
[[nodiscard]] std::vector<Play> replay(const rozu::LevelTable& level);

/// The way of each ball that moved.
[[nodiscard]] std::map<int, Path> trace(const Play& played);

/// `stroke` turned anticlockwise by `degrees`.
[[nodiscard]] physics::Stroke turned(physics::Stroke stroke, double degrees);
/// `stroke` played `factor` times as hard, but no harder than the power control allows.
[[nodiscard]] physics::Stroke scaled(physics::Stroke stroke, double factor);
[[nodiscard]] physics::Stroke withSpin(physics::Stroke stroke, physics::Fixed tx, physics::Fixed ty);

}  // namespace author
