#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace protocol {

/// Clubs are numbered from 1.
inline constexpr int kClubCount = 7;

[[nodiscard]] constexpr bool isClub(int number) { return number >= 1 && number <= kClubCount; }

/// What a player must name before shooting. Nothing is ever called on the break.
enum class CallRule {
  None,
  /// The pocket for the 8 ball.
  EightBall,
  /// Ball and pocket on every shot; for the 8 ball only the pocket.
  EveryShot,
};

[[nodiscard]] constexpr CallRule callRuleOf(int club) {
  if (club <= 2) return CallRule::None;
  return club <= 4 ? CallRule::EightBall : CallRule::EveryShot;
}

struct Club {
  /// Chips that each player stakes.
  std::int64_t wager = 0;
  /// Chips that the winner takes.
  std::int64_t prizepool = 0;
  int acceptlevel = 1;
  /// Experience for a match won, and for one lost but played to its end.
  int winExp = 0;
  int loseExp = 0;
};

/// The configuration "club".
struct ClubList {
  std::array<Club, kClubCount> clubs;

  /// Club 1 to 7; throws std::out_of_range for any other number.
  [[nodiscard]] const Club& at(int number) const { return clubs.at(static_cast<std::size_t>(number - 1)); }

  /// Club 1 admits everybody, whatever its `acceptlevel`.
  [[nodiscard]] bool admits(int number, int level) const { return number == 1 || level >= at(number).acceptlevel; }
};

}  // namespace protocol
