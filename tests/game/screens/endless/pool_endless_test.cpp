/*
 * Plays the endless game without a finger, by turning its events into a flag that tests can wait
 * for. A test starts a run, calls awaitTurn() until the game wants a stroke, and then either plays
 * the computer's choice or hands the game a made-up result. The seeded test does the former over
 * many whole runs and checks the table at every turn; the gift test does the latter to reach a
 * given round quickly. The rig supplies the client, the layout and the frames.
 */
#include "game/table/endless/pool_endless.h"

#include <cmath>

#include <gtest/gtest.h>

#include "base/random.h"
#include "endless_rig.h"

namespace rozu {
namespace {

#ifdef NDEBUG
constexpr int kSeededRuns = 1000;
#else
constexpr int kSeededRuns = 10;
#endif

// Bounds the wait for a turn, so a game that hangs fails its test instead of blocking it.
constexpr int kMostFramesOfARound = 60 * 60;

/// A run whose strokes need no finger.
class PlayedRun : public PoolEndless {
 public:
  explicit PlayedRun(EndlessRig& rig)
      : PoolEndless({rig.client, rig.agent, rig.layout.node("gameStage")}, rig.layout), rig_(rig) {
    // Both handlers must be in place before startGame(), or an event raised during the start would
    // be missed. Losing also ends the wait, so after awaitTurn() a caller has to look at `over`
    // before it plays on.
    ev.play.add([this] { waiting_ = true; });
    ev.lose.add([this] { waiting_ = over = true; });
    startGame();
  }

  /// False when the game neither asks for a stroke nor ends.
  [[nodiscard]] bool awaitTurn() {
    for (int frame = 0; frame < kMostFramesOfARound && !waiting_; ++frame) rig_.tick();
    // Reading the flag clears it, so the next call waits for a new event. A flag that was already
    // set returns at once without a frame.
    return std::exchange(waiting_, false);
  }

  void playBest() {
    std::vector<int> targets;
    for (int number = 1; number < physics::kBallCount; ++number) {
      // Only balls that are still in play and in the cue ball's sight are offered as targets.
      if (ball(number).isLive() && sight(number)) targets.push_back(number);
    }
    const physics::Stroke stroke = physics::asPlayedByComputer(table().doAI(targets));
    updateSublineWithRotation(std::atan2(-stroke.ry, stroke.rx));
    hit(physics::fromFixed(stroke.vigor));
  }

  /// Scores a red ball as if it dropped there, and tells whether a gift paid.
  bool pays(int pocket) {
    const int before = record().in_giftHoleNum;
    const std::array drop{physics::Pocketing{.ball = 1, .pocket = pocket}};
    // This goes straight to the scoring without moving a ball or running a frame, so several
    // pockets can be tried at the same instant.
    collision({.potted = drop});
    return record().in_giftHoleNum > before;
  }

  /// Ends the round with a fair stroke that leaves the table as it is.
  void passRound() {
    physics::ShotResult shot;
    // The cue ball touches ball 1 and ball 1 is reported as potted, which makes the stroke fair.
    // As only the report says so, the ball itself stays on the table.
    shot.contacts.push_back({physics::kCueBall, 1});
    shot.potted.push_back({.ball = 1});
    hit_end(shot);
    ASSERT_TRUE(awaitTurn());
  }

  [[nodiscard]] int pocketsThatPay() {
    int count = 0;
    for (int pocket = 0; pocket < 6; ++pocket) count += pays(pocket) ? 1 : 0;
    return count;
  }

  bool over = false;

 private:
  EndlessRig& rig_;
  bool waiting_ = false;
};

testing::AssertionResult isSound(const PoolEndless& game) {
  constexpr double kDiameter = 26;
  constexpr double kSlack = 0.1;
  if (!game.cueBall().isLive()) return testing::AssertionFailure() << "no cue ball";
  for (int a = 0; a < physics::kBallCount; ++a) {
    const bool inPlay = !physics::contains(game.table().offTable(), a);
    // A ball must be visible exactly when the table counts it as in play; a mismatch either way is
    // a failure.
    if (game.ball(a).node().showing() != inPlay) return testing::AssertionFailure() << "ball " << a << " shows wrongly";
    if (!inPlay) continue;
    const StagePoint spot = game.ball(a).position();
    if (spot != physics2kivo(game.table().getPosition(a)))
      return testing::AssertionFailure() << "ball " << a << " is astray";
    for (int b = 0; b < a; ++b) {
      const StagePoint other = game.ball(b).position();
      // Centres may be as near as 25.9, which leaves room for rounding. Since `b` stays below `a`,
      // each pair is measured once.
      if (game.ball(b).isLive() && std::hypot(spot.x - other.x, spot.y - other.y) < kDiameter - kSlack)
        return testing::AssertionFailure() << "balls " << a << " and " << b << " overlap";
    }
  }
  return testing::AssertionSuccess();
}

struct PoolEndlessTest : testing::Test, EndlessRig {};

TEST_F(PoolEndlessTest, SeededRunsKeepTheirBallsApartAndInSightAndComeToAnEnd) {
  int rounds = 0;
  int highestLevel = 0;
  for (int seed = 1; seed <= kSeededRuns; ++seed) {
    // The generator is replaced before the game is built, so the opening layout depends on the
    // seed as well.
    client.random = base::Random(seed);
    PlayedRun game(*this);
    // Every other run buys one revive, and a refresh in every fourth round.
    const bool spends = seed % 2 == 0;
    // The condition groups as (spends && offer == 1). Odd seeds lose at the first offer; even
    // seeds revive once and lose at the next.
    game.outOfLives.add([&](int offer) { spends&& offer == 1 ? game.revive() : game.lose(); });
    while (true) {
      ASSERT_TRUE(game.awaitTurn()) << "seed " << seed;
      if (spends && game.record().round % 4 == 0) game.repos();
      ASSERT_TRUE(isSound(game)) << "seed " << seed << ", round " << game.record().round;
      // The check for the end comes after isSound(), so the final table is examined too.
      if (game.over) break;
      game.playBest();
    }
    rounds += game.record().round;
    highestLevel = std::max(highestLevel, game.record().level);
  }
  // Guards against runs that end so early that the checks above prove little.
  EXPECT_GE(highestLevel, 3);
  RecordProperty("rounds", rounds);
  RecordProperty("highestLevel", highestLevel);
}

TEST_F(PoolEndlessTest, AGiftPaysAfterTwoPassesOfItsMarkerUnlessItHasExpired) {
  PlayedRun game(*this);
  ASSERT_TRUE(game.awaitTurn());
  const auto markerShows = [this] { return !layout.node("layer_action").children().empty(); };

  while (game.record().round < 6) game.passRound();
  // Ten seconds is long enough for a gift to expire, so neither a marker nor a paying pocket may
  // be left.
  run(10);
  EXPECT_FALSE(markerShows());
  EXPECT_EQ(game.pocketsThatPay(), 0);

  while (game.record().round < 11) game.passRound();
  // The waits add up from the start of round 11: no pocket pays at 4.5 seconds, one pays at 7.5,
  // and at 10.5 both the marker and the payment are gone.
  run(4.5);
  EXPECT_EQ(game.pocketsThatPay(), 0);
  run(3);
  EXPECT_TRUE(markerShows());
  EXPECT_EQ(game.pocketsThatPay(), 1);
  run(3);
  EXPECT_FALSE(markerShows());
  EXPECT_EQ(game.pocketsThatPay(), 0);
}

TEST_F(PoolEndlessTest, APottedCueBallGlidesBackAndCostsALife) {
  PlayedRun game(*this);
  ASSERT_TRUE(game.awaitTurn());
  const StagePoint spot = table2kivo({0, 203});
  ASSERT_TRUE(game.placeBall(spot));
  game.updateSublineWithRotation(-std::numbers::pi / 2);
  game.hit(0.3);
  // One second is enough for the ball to drop but not for it to return, so it is caught out of
  // play here.
  run(1);
  EXPECT_FALSE(game.cueBall().isLive());
  ASSERT_TRUE(game.awaitTurn());
  EXPECT_NEAR(game.cueBall().position().x, spot.x, 1);
  EXPECT_NEAR(game.cueBall().position().y, spot.y, 1);
  EXPECT_EQ(game.record().pole, 2);
}

}  // namespace
}  // namespace rozu
