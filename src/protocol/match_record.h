#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/fields.h"
#include "protocol/player_record.h"

namespace protocol {

inline constexpr int kBallCount = 16;
inline constexpr int kPocketCount = 6;
inline constexpr int kChalkCount = 3;

/// The values of `player`.
inline constexpr int kThisPlayer = 0;
inline constexpr int kOpponent = 1;

/// The values of `color`: a group is named by its highest ball.
inline constexpr int kOpenTable = 0;
inline constexpr int kSolids = 7;
inline constexpr int kStripes = 15;

/// x and y of balls 0 to 15 in turn, in physics units.
using BallMap = std::array<std::int32_t, 2 * std::size_t{kBallCount}>;

/// A club match as the receiving player sees it.
struct MatchState {
  /// Who shoots: kThisPlayer or kOpponent.
  int player = kThisPlayer;
  /// Seconds left on the turn clock; a whole turn when absent.
  std::optional<double> playingTime;
  /// The receiving player's group; unchanged when absent.
  std::optional<int> color;
  /// Whether each ball is on the table. Not needed beside `mapFlag`.
  std::optional<std::array<bool, kBallCount>> ball_live;
  /// Bit i is set when ball i is off the table.
  std::optional<int> mapFlag;
  BallMap map{};
  PROTOCOL_FIELDS(player, playingTime, color, ball_live, mapFlag, map);

  /// `mapFlag`, else the same mask made from `ball_live`; nothing if the state has neither.
  [[nodiscard]] std::optional<int> absentBalls() const;
  /// Whether `player` and `color` hold values that mean something.
  [[nodiscard]] bool isValid() const;
};

enum class GameState { Start, Playing };
constexpr std::array<std::string_view, 2> wireNames(GameState) { return {"start", "playing"}; }

/// The reply that starts a match or puts a player back into one.
struct MatchRecord : MatchState {
  PlayerRecord enemy;
  /// The match id, which every move carries.
  std::optional<std::string> serverid;
  /// Start until the break has been played.
  std::optional<GameState> gameState;
  /// The tip id of the foul that gave the shooter the ball in hand.
  std::optional<int> isFreeBall;
  /// After "play.reline": pushes numbered below this are already part of the state.
  std::optional<std::int64_t> msgid;
  /// After "play.reline": the chalks that the shooter has used this turn.
  std::vector<int> skill;
  /// 1 to 7.
  int clubIndex = 1;
  /// A newcomer's first match, against the tutor, which the server alone grants.
  bool guided = false;
  PROTOCOL_EXTENDS(MatchState, enemy, serverid, gameState, isFreeBall, msgid, skill, clubIndex, guided);
};

}  // namespace protocol
