#pragma once

#include <optional>
#include <string_view>

namespace rozu {
class Pool8;
}

namespace drive {

/// What a player of a club match is after.
enum class Intent {
  /// Stay at the table, and win.
  Pot,
  /// Hand the turn over without a foul.
  Miss,
  /// Pot the cue ball.
  Scratch,
  /// Pot the 8 when that loses.
  Lose,
  /// Hand the turn over with a foul that leaves the cue ball on the table: on the break, one too soft to open the rack.
  Foul,
};

/// Throws a Failure for anything but "pot", "miss", "scratch", "lose" and "foul".
[[nodiscard]] Intent intentNamed(std::string_view name);

struct ShotPlan {
  double rotation = 0;
  double power = 1;
  /// The calls that the club asks for.
  std::optional<int> ball;
  std::optional<int> pocket;
};

/// Tries shots before the server's referee until one does what is wanted; failing that, gives the most harmless.
[[nodiscard]] ShotPlan planShot(const rozu::Pool8& game, Intent intent);

}  // namespace drive
