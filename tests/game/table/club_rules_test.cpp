/*
 * Checks which balls a club player may aim at and where a ball is put back when its spot is taken.
 * isLegalTarget is asked ball by ball and the answers are gathered into a mask. dfsVacancy
 * searches the cloth from a wished spot, or gives nothing.
 */
#include "game/table/club/club_rules.h"

#include <gtest/gtest.h>

#include "physics/racks.h"

namespace rozu {
namespace {

using physics::table2physics;
using protocol::kOpenTable;
using protocol::kSolids;
using protocol::kStripes;

TEST(ClubRules, LegalTargets) {
  struct Case {
    int group;
    physics::BallMask offTable;
    std::optional<int> called;
    physics::BallMask legal;
  };
  // Bit n stands for ball n. With 1 to 6 gone the solids' mask is still 0x00fe; only when 7 is
  // gone too does the 8 join, giving 0x01fe. A called ball narrows the choice to itself.
  const Case cases[] = {
      {kOpenTable, 0, {}, 0xfefe},    {kOpenTable, 0x00fe, {}, 0xfefe}, {kSolids, 0, {}, 0x00fe},
      {kStripes, 0x00fe, {}, 0xfe00}, {kSolids, 0x007e, {}, 0x00fe},    {kSolids, 0x00fe, {}, 0x01fe},
      {kStripes, 0xfe00, {}, 0xff00}, {kSolids, 0, 3, 0x0008},          {kOpenTable, 0, 12, 0x1000},
  };
  for (const Case& each : cases) {
    physics::BallMask legal = 0;
    for (int ball = 1; ball < physics::kBallCount; ++ball) {
      if (isLegalTarget(ball, each.group, each.offTable, each.called)) legal |= physics::maskOf(ball);
    }
    EXPECT_EQ(legal, each.legal) << "group " << each.group << ", off " << each.offTable;
  }
}

TEST(ClubRules, AVacancyIsSoughtToTheLeftFirstAndNeverOffTheCloth) {
  physics::Table table;
  table.init(physics::kClubRack);
  table.freeBall(table2physics({0, 0}), 1);
  // Two balls down the left cushion: from the lower one the search comes back to points that it has tried.
  table.freeBall(table2physics({-405, 195}), 2);
  table.freeBall(table2physics({-405, 165}), 3);

  const auto vacancy = [&](physics::TablePoint spot) {
    const auto found = physics::physics2table(dfsVacancy(table, table2physics(spot)).value());
    return std::pair(std::lround(found.x), std::lround(found.y));
  };
  EXPECT_EQ(vacancy({-100, 50}), std::pair(-100L, 50L));
  // Ball 1 lies there, so the answer is one step of 28 to the left.
  EXPECT_EQ(vacancy({0, 0}), std::pair(-28L, 0L));
  // Left is off the cloth and the step up is taken by ball 2. The search goes on from that taken
  // point, one step to the right.
  EXPECT_EQ(vacancy({-405, 165}), std::pair(-377L, 193L));
  // The starting point itself is off the cloth, so no search can help.
  EXPECT_FALSE(dfsVacancy(table, table2physics({430, 0})));
}

}  // namespace
}  // namespace rozu
