/*
 * Drives a Table through placement, masking, shots, resets and queries, and checks what it reports
 * back. Many tests build a sparse scene with tableWith, play a stroke, and compare the events or
 * the final positions with what the geometry demands. Which balls are absent is kept as a bit mask
 * beside the positions, and those two together must be enough to repeat a shot. The last test
 * feeds extreme integers into strokes, constants and positions and expects bounded results.
 */
#include "physics/table.h"

#include <gmock/gmock.h>

#include "physics/geometry.h"
#include "physics/racks.h"
#include "physics/random_tables.h"
#include "physics/scene.h"

namespace physics {
namespace {

using testing::_;
using testing::ElementsAre;
using testing::FieldsAre;

TEST(Table, RestingBallsStayPutWhereverTheyStand) {
  Layout layout = kClubRack;
  layout[1] = table2physics({419, 203});
  layout[2] = table2physics({0, 270});
  layout[3] = table2physics({50, 1270});
  // Ball 4 stands on the very centre of a pocket, yet a ball at rest there must not be reported as
  // potted.
  layout[4] = table2physics(hole[4].centre);
  Table table;
  table.init(layout);

  const Step idle = table.update();
  EXPECT_FALSE(idle.moving);
  EXPECT_TRUE(idle.contacts.empty() && idle.cushions.empty() && idle.potted.empty());

  const ShotResult shot = playShot(table, stroke(0.3, 90));
  EXPECT_TRUE(shot.contacts.empty() && shot.potted.empty());
  // The cue ball alone may have moved, so its final place is copied into the expectation and the
  // other entries must match exactly.
  layout[kCueBall] = shot.map[kCueBall];
  EXPECT_EQ(shot.map, layout);
}

TEST(Table, RefusedPlacementStillMovesTheBall) {
  Table table = tableWith({{0, {-100, 0}}, {1, {0, 0}}});
  // With centres 25 pixels apart the balls overlap, with 26 they do not. The refusal is only a
  // return value: the position has been written all the same.
  const Point overlapping = table2physics({25, 0});
  EXPECT_FALSE(table.freeBall(overlapping));
  EXPECT_EQ(table.getPosition(kCueBall), overlapping);
  EXPECT_TRUE(table.freeBall(table2physics({26, 0})));
  // A point far beyond the table counts as free too, so the result is no bounds check.
  EXPECT_TRUE(table.freeBall(table2physics({0, 5000})));
}

TEST(Table, MaskedBallsAreNotThere) {
  Table table = tableWith({{0, {-100, 0}}});
  const Point spot = table2physics({0, 0});
  // Placing a ball that the scene left out succeeds but does not bring it back. Its bit stays set,
  // and the aim, the shot and the next placement all pass over its spot.
  EXPECT_TRUE(table.freeBall(spot, 5));
  EXPECT_TRUE(contains(table.offTable(), 5));
  EXPECT_EQ(table.sight(toward(0)).ball, std::nullopt);
  EXPECT_EQ(playShot(table, stroke(0.2, 0)).firstBall(), std::nullopt);
  EXPECT_TRUE(table.freeBall(spot));

  table.init(kClubRack);
  EXPECT_EQ(table.offTable(), 0U);
}

TEST(Table, PottedBallReturnsByPlacementOrByClearingItsBit) {
  Table table = tableWith({{0, {0, 100}}, {1, {0, 180}}});
  // Taken before the pot, so this mask lacks the bit of ball 1.
  const BallMask absent = table.offTable();
  ASSERT_THAT(playShot(table, stroke(0.3, 90, 0, 1)).potted, ElementsAre(FieldsAre(1, 0, _)));
  EXPECT_TRUE(table.freeBall(table.getPosition(1)));

  // A mask that merely omits a potted ball does not revive it. The ball must first be named as
  // absent and then be dropped from the mask, as the last two updates do.
  table.updateMapFlag(absent);
  EXPECT_EQ(table.offTable(), absent | maskOf(1));

  // The copy keeps the two ways of returning apart: placing the ball here leaves it potted on the
  // original table.
  Table placed = table;
  placed.freeBall({0, 0}, 1);
  EXPECT_EQ(placed.offTable(), absent);

  table.updateMapFlag(absent | maskOf(1));
  table.updateMapFlag(absent);
  EXPECT_EQ(table.offTable(), absent);
}

TEST(Table, LayoutAndMaskAloneReproduceTheNextShot) {
  base::Random random(2);
  for (int game = 0; game < 20; ++game) {
    Table table = randomTable(random, kBallCount);
    for (int turn = 0; turn < 10; ++turn) {
      const Stroke next = randomStroke(random);
      // Must come before the table plays the same stroke, which changes its layout and mask. The
      // table carries on from turn to turn, so anything else it remembered from earlier shots
      // would make the two results differ.
      const ShotResult refereed = playShot(table.layout(), table.offTable(), next);
      ASSERT_EQ(playShot(table, next), refereed);
    }
  }
}

TEST(Table, InitEndsARunningShot) {
  Table table;
  table.init(kClubRack);
  table.hit(stroke(1, 0, 1, 0));
  // Resetting in mid-shot would expose leftover speed or spin, either as motion in the next update
  // or as a different second break.
  runSteps(table, 30);
  table.init(kClubRack);
  EXPECT_FALSE(table.update().moving);
  EXPECT_EQ(playShot(table, stroke(1, 1)), playShot(kClubRack, 0, stroke(1, 1)));
}

TEST(Table, ReportsContactsLowerBallFirst) {
  Table table = tableWith({{0, {-100, 0}}, {9, {0, 0}}, {3, {100, 0}}});
  const ShotResult shot = playShot(table, stroke(0.15, 0, 0, 0.5));
  ASSERT_GE(shot.contacts.size(), 2U);
  EXPECT_THAT(shot.contacts[0], FieldsAre(0, 9, _));
  // Ball 9 is the one that runs into ball 3, but the lower number is still named first.
  EXPECT_THAT(shot.contacts[1], FieldsAre(3, 9, _));
  EXPECT_EQ(shot.firstBall(), 9);
}

TEST(Table, ReportsCushionsAndPocketsByTheirIds) {
  for (int id = 0; id < kCushionCount; ++id) {
    const auto [from, to] = wall.at(static_cast<std::size_t>(id));
    // The ends of each wall run in such an order that a quarter turn clockwise from its direction
    // points off the table.
    const double outward = bearing(from, to) - 90;
    const TablePoint nearKnuckle = distance({}, from) < distance({}, to) ? from : to;
    // The end nearer the middle of the table weighs nine tenths, the other one tenth: on a wall
    // from x = 0 to x = 100 the spot is at x = 10.
    const TablePoint spot{(from.x + to.x + 8 * nearKnuckle.x) / 10, (from.y + to.y + 8 * nearKnuckle.y) / 10};
    // Only a sliver of the middle jaws lies outside their pockets.
    if (id >= kRailCount && std::abs(spot.x) < 100) continue;
    // Starting 14 pixels inside the wall and shooting straight at it makes this wall the first
    // event.
    Table table =
        tableWith({{0, {spot.x - 14 * std::cos(outward * kDegree), spot.y - 14 * std::sin(outward * kDegree)}}});
    table.hit(stroke(0.1, outward));
    EXPECT_THAT(runToEvent(table).cushions, ElementsAre(FieldsAre(0, id, _)));
  }
  for (int id = 0; id < kPocketCount; ++id) {
    const TablePoint centre = hole.at(static_cast<std::size_t>(id)).centre;
    const TablePoint start{centre.x / 2, 0};
    Table table = tableWith({{0, start}});
    EXPECT_EQ(playShot(table, stroke(0.5, bearing(start, centre))).pocketOf(0), id);
  }
}

TEST(Table, PocketSpeedsSpanTheThreeAnimations) {
  const auto speedAt = [](double power) {
    Table table = tableWith({{0, {0, -100}}, {1, {0, 100}}});
    return playShot(table, stroke(power, 90)).potted.at(0).speed;
  };
  EXPECT_LT(speedAt(0.2), 30'000);
  EXPECT_THAT(speedAt(0.45), testing::AllOf(testing::Gt(30'000), testing::Lt(100'000)));
  EXPECT_GT(speedAt(0.8), 100'000);
}

TEST(Table, PowerCountsBeyondAFullPull) {
  const auto speedAt = [](double power) {
    Table table = tableWith({{0, {0, 0}}});
    table.hit(stroke(power, 0));
    return motionOf(table, 0).speed;
  };
  // Only a little, so that the Power chalk's double pull stays a real break.
  EXPECT_GT(speedAt(1.5), speedAt(1) * 1.02);
  EXPECT_GT(speedAt(2), speedAt(1.5) * 1.02);
  // With the two lower bounds, a double pull lands between about 1.04 (1.02 times 1.02) and 1.5
  // times the speed of a full one.
  EXPECT_LT(speedAt(2), speedAt(1) * 1.5);
}

// Overflow itself is caught by the sanitizer build.
TEST(Table, AbsurdArgumentsEndInAnOrdinaryShot) {
  const auto extremes = {INT32_MIN, -1, 0, 1, INT32_MAX};
  for (const Fixed a : extremes) {
    for (const Fixed b : extremes) {
      const ShotResult shot = playShot(kClubRack, 0, {INT32_MAX, a, b, b, a});
      for (const Point& point : shot.map) EXPECT_LT(std::abs(physics2table(point).x), 446);
      // A hugely negative vigor must leave every ball exactly where it was.
      EXPECT_EQ(playShot(kClubRack, 0, {INT32_MIN, a, b, a, b}).map, kClubRack);

      // Here the physical constants are extreme as well, so only the form of the answers is
      // checked: the aim never names the cue ball, and the computer still chooses a positive
      // vigor.
      Table table(Constants{a, b, a, b, INT32_MAX, b, a, b, a, b, a});
      table.init(kDefaultRack);
      playShot(table, {INT32_MAX, ONE, 0, a, b});
      table.freeBall({a, b});
      table.freeBall({b, a}, 1);
      EXPECT_NE(table.sight({a, b}).ball, kCueBall);
      EXPECT_GT(table.doAI(std::array{a, b, 1, 2}).vigor, 0);
      playShot(table, {ONE, a, b, 0, 0});
    }
  }
}

}  // namespace
}  // namespace physics
