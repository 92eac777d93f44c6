/*
 * Holds the physics to known results in three ways, from loose to exact. Recorded strokes must
 * make the same pots and leave the cue ball close to its recorded rest, a whole window of aims and
 * powers must pot one ball, and the hash of a fixed set of shots must match to the bit.
 */
#include <map>

#include <gtest/gtest.h>

#include "physics/pinned_shots.h"
#include "physics/scene.h"

namespace physics {
namespace {

struct Recording {
  const char* name;
  Table start;
  Stroke stroke;
  // Pocket by ball. The whole map is compared, so a pot too many fails as well as one too few.
  std::map<int, int> pots;
  TablePoint cueBallRest;
};

TEST(RecordedStrokes, MakeTheirPotsAndLeaveTheCueBallNearItsSpot) {
  const TablePoint ball2{50.0537109375, -157.99072265625};
  const TablePoint ball9{35.03173828125, -120};
  const TablePoint ball10{128.00537109375, -144.99755859375};
  // Both the expected rest of the first stroke and the start of the second, so an error within the
  // tolerance of the first does not carry over.
  const TablePoint afterFirstStroke{143.583984375, -20.5517578125};
  const Recording recordings[] = {
      {"lesson 1_1",
       tableWith({{0, {70.13671875, -4.9365234375}}, {1, {210.02197265625, 79.0283203125}}}),
       {17039, 56233, 33659, 0, 0},
       {{1, 2}},
       {297.69287109375, 129.11865234375}},
      {"lesson 2_5, first stroke",
       tableWith({{0, {-347.99560546875, -126.99462890625}},
                  {1, {-214.97314453125, -76.9921875}},
                  {2, ball2},
                  {9, ball9},
                  {10, ball10}}),
       {23811, 61655, 22218, 0, -45438},
       {{1, 2}},
       afterFirstStroke},
      {"lesson 2_5, second stroke",
       tableWith({{0, afterFirstStroke}, {2, ball2}, {9, ball9}, {10, ball10}}),
       {51359, -36048, -54731, 0, 0},
       {{2, 1}},
       {156.55517578125, -160.7958984375}},
      {"lesson 7_7",
       tableWith({{0, {354.00146484375, -131.9970703125}},
                  {1, {361.00341796875, 42.65625}},
                  {2, {-415.99365234375, -202.998046875}},
                  {9, {-384.99755859375, -197.99560546875}},
                  {10, {-408.9990234375, -171.97998046875}}}),
       {48000, -850, 65531, -381, 65535},
       {{1, 2}, {2, 4}},
       {-392.841796875, -174.73388671875}},
      {"demonstration 1_1",
       tableWith({{0, {56, 2}}, {1, {193, 78}}}),
       {16820, 57292, 31823, 0, 0},
       {{1, 2}},
       {279, 126}},
  };
  for (const Recording& recording : recordings) {
    SCOPED_TRACE(recording.name);
    Table table = recording.start;
    std::map<int, int> pots;
    for (const Pocketing& pot : playShot(table, recording.stroke).potted) pots[pot.ball] = pot.pocket;
    EXPECT_EQ(pots, recording.pots);
    // Pixels, a little less than a ball's width of 25.92.
    EXPECT_LT(distance(pixelsOf(table, kCueBall), recording.cueBallRest), 20);
  }
}

TEST(RecordedStrokes, EveryAimInTheTutorialsWindowPots) {
  const Table tutorial = tableWith({{0, {65, 65}}, {1, {419, 203}}});
  // Aims from 18.40 to 22.40 degrees and powers from 0.30 to 1.00, both in steps of 0.02: 201
  // times 36 shots. Counting in whole numbers keeps rounding from building up and dropping the
  // last value.
  for (int hundredths = 1840; hundredths <= 2240; hundredths += 2) {
    for (int percent = 30; percent <= 100; percent += 2) {
      // A fresh copy for each shot, since playing one moves the balls.
      Table table = tutorial;
      ASSERT_EQ(playShot(table, stroke(percent / 100.0, hundredths / 100.0)).pocketOf(1), 2)
          << hundredths << " at " << percent;
    }
  }
}

TEST(RecordedStrokes, PinnedShotsPlayOutBitForBit) { EXPECT_EQ(hashOfPinnedShots(), kPinnedHash); }

}  // namespace
}  // namespace physics
