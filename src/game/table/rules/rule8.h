#pragma once

#include <array>
#include <optional>

#include "game/table/rules/rule_challenge.h"
#include "physics/shot.h"

namespace rozu {

/// The rules of eight-ball as this device could judge them itself. The club match leaves its judging to the server, and
/// nothing plays by these.
class Rule8 {
 public:
  enum class State { Ready, Start, Open, Game, Finish };
  /// A player's balls, named by the highest of them.
  enum Group { Open = 0, Solids = 7, Stripes = 15 };

  /// The first call starts the match and gives player 0 the break; it judges nothing. Each later call judges the shot
  /// of the current player, and a turn or a foul hands the table to the other.
  std::optional<Verdict> step(const physics::ShotLog& shot = {});

  /// Whether the current player may aim at `ball`.
  [[nodiscard]] bool sight(int ball) const;

  [[nodiscard]] State state() const { return state_; }
  [[nodiscard]] int current() const { return current_; }
  [[nodiscard]] Group group(int player) const { return groups_[static_cast<std::size_t>(player)]; }
  /// Balls of a group still on the table.
  [[nodiscard]] int left(Group group) const { return group == Solids ? solidsLeft_ : stripesLeft_; }

 private:
  [[nodiscard]] Verdict judge(const physics::ShotLog& shot);
  [[nodiscard]] bool cleared() const;
  void assign(Group group);
  void countOff(const physics::ShotLog& shot);

  State state_ = State::Ready;
  int current_ = 0;
  std::array<Group, 2> groups_{Open, Open};
  int solidsLeft_ = 7;
  int stripesLeft_ = 7;
};

}  // namespace rozu
