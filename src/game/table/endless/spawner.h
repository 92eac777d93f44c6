#pragma once

#include <array>
#include <optional>

#include "base/signal.h"
#include "game/table/endless/ball_classes.h"
#include "game/table/endless/record.h"
#include "physics/layout.h"

namespace base {
class Random;
}

namespace physics {
class Table;
}

namespace rozu::endless {

/// Keeps the table of an endless run stocked with balls and gift pockets, and knows the class of each ball.
class Spawner {
 public:
  /// Takes every ball off `table`. The cue ball will arrive where it stands now.
  Spawner(physics::Table& table, base::Random& random);

  /// The two passes at the start of a round: what is due comes, and what has had its time goes.
  void adjustBall(const RunRecord& record);
  void adjustGiftHole(const RunRecord& record);

  /// Moves every object ball to a new random spot.
  void repos();

  /// A ball that is off the table keeps the class that it had last.
  [[nodiscard]] const BallClass& classOf(int ball) const { return ballclass(ids_.at(static_cast<std::size_t>(ball))); }
  [[nodiscard]] bool hasRedBall() const;
  [[nodiscard]] std::optional<int> giftHole() const { return giftHole_; }

  /// That ball was put on the table or has become a special one.
  base::Signal<int> appeared;
  /// That special ball is a plain one again.
  base::Signal<int> turnedBack;
  /// A special ball is due, whether or not there is a plain one to turn.
  base::Signal<> turning;
  /// Both give the pocket's id.
  base::Signal<int> giftOpened;
  base::Signal<int> giftExpired;

 private:
  /// Where one `SpawnRule` stands in this run.
  struct Schedule {
    std::optional<int> next;
    std::optional<int> end;
  };

  /// Each of these is true once, and then moves the schedule on.
  [[nodiscard]] bool takeSpawn(Schedule& schedule, const SpawnRule& rule, const RunRecord& record);
  [[nodiscard]] static bool takeEnd(Schedule& schedule, const SpawnRule& rule, const RunRecord& record);

  void spawn(const BallClass& kind);
  void addBall(int ball, BallId id);
  void resetRedBall(const BallClass& special);
  void resetToProtype(const BallClass& special);
  void showBall(int ball);
  void setClass(int ball, BallId id) { ids_.at(static_cast<std::size_t>(ball)) = id; }

  [[nodiscard]] bool isLive(int ball) const;
  /// The lowest object ball that fits.
  [[nodiscard]] std::optional<int> findBall(BallId id) const;
  [[nodiscard]] std::optional<int> findHideBall() const;

  physics::Table& table_;
  base::Random& random_;
  std::array<BallId, physics::kBallCount> ids_{};
  std::array<Schedule, kBallClasses.size()> schedules_;
  Schedule giftSchedule_;
  /// A gift is gone before the next is due, so there is never more than one.
  std::optional<int> giftHole_;
};

}  // namespace rozu::endless
