/*
 * Tests the two halves of the prize spin: the light that runs around the board, and the settling
 * of what was won. HighlightRun starts before the answer is known, so Draw feeds it an answer at a
 * chosen step and records the steps, the landing and any failure. settleDraw is tested directly on
 * a UserInfo, where tickets, awards and the running offer must change together or not at all.
 */
#include <gtest/gtest.h>

#include "game/net/user_info.h"
#include "game/screens/rewards/spin/highlight_run.h"
#include "game/screens/rewards/spin/prizes.h"

namespace rozu {
namespace {

/// Runs a draw that is answered during the step `answerAt`, counted from 1.
struct Draw {
  // Steps the run until it has made answerAt steps, answers once, and then allows 20 seconds for
  // it to finish. The light must go round the 20 cells in order from cell 0, which the step
  // callback checks by the number of steps so far.
  Draw(std::size_t answerAt, std::optional<std::size_t> answer) {
    base::Scheduler scheduler;
    HighlightRun run(scheduler.root(), {.onStep =
                                            [this](std::size_t cell, base::Seconds hold, base::Seconds) {
                                              EXPECT_EQ(cell, holds.size() % 20);
                                              holds.push_back(hold);
                                            },
                                        .onLanded = [this](std::size_t cell) { landings.push_back(cell); },
                                        .onFailed = [this] { ++failures; }});
    while (holds.size() < answerAt) scheduler.tick();
    run.answer(answer);
    scheduler.run(20);
  }

  std::vector<base::Seconds> holds;
  std::vector<std::size_t> landings;
  int failures = 0;
};

TEST(HighlightRunTest, LandsAfterThreeLapsOrAfterTheLapInWhichTheAnswerComes) {
  const struct {
    std::size_t answerAt, cell, laps;
  } cases[] = {{1, 0, 3}, {30, 19, 3}, {60, 4, 3}, {61, 4, 4}, {130, 11, 7}};
  for (const auto& given : cases) {
    const Draw draw(given.answerAt, given.cell);
    EXPECT_EQ(draw.landings, std::vector{given.cell});
    ASSERT_EQ(draw.holds.size(), 20 * (given.laps + 1) + given.cell);
    // The last eight holds are the same for each cell, so the slowing down is counted back from
    // the landing and not from the start of a lap.
    EXPECT_EQ(std::vector(draw.holds.end() - 8, draw.holds.end()),
              (std::vector<base::Seconds>{0.025, 0, 0.1, 0.3, 0.5, 0.7, 0.9, 1.1}));
  }
}

TEST(HighlightRunTest, AFailureEndsWithALap) {
  // A failure finishes the lap it comes in, but not before the third: step 1 runs on to 60, and
  // step 85 to 100, the end of the fifth lap. The extra lap for slowing down is left out.
  for (const auto& [answerAt, steps] : {std::pair(1U, 60U), std::pair(85U, 100U)}) {
    const Draw draw(answerAt, std::nullopt);
    EXPECT_EQ(draw.holds.size(), steps);
    EXPECT_EQ(draw.failures, 1);
    EXPECT_TRUE(draw.landings.empty());
  }
}

struct PrizesTest : testing::Test {
  PrizesTest() {
    userinfo.ticket = 2;
    // Each test starts with two tickets and an offer of factor 3 already running.
    startOffer(userinfo, 3);
  }

  std::optional<Win> settle(int cell, const char* award, int count) {
    return settleDraw(userinfo, awards, protocol::success(protocol::SpinPrize{cell, award, count}), 20);
  }

  AwardTable awards{.name = {{"skill.2", "Focus Chalk"}, {"ticketmulti.2", "double price"}}, .color = {}};
  UserInfo userinfo;
};

TEST_F(PrizesTest, ADrawUsesUpTheOfferEvenWhenItWinsAnother) {
  // The draw is settled under the old factor of 3, and only then does the offer it has won take
  // over, for 3,600 seconds. The next draw uses that one up in turn, which leaves a factor of 1.
  EXPECT_EQ(settle(6, "ticketmulti.2", 1).value().factor, 3);
  EXPECT_EQ(userinfo.ticketmultie, (std::map<int, double>{{2, 3600}}));
  EXPECT_EQ(settle(4, "skill.2", 4).value().factor, 2);
  // The factor is only reported: a count of 4 under a factor of 2 adds 4 chalks, not 8.
  EXPECT_EQ(userinfo.skill[2], 4);
  EXPECT_EQ(userinfo.ticket, 0);
  EXPECT_EQ(offerFactor(userinfo), 1);
}

TEST_F(PrizesTest, ACellOffTheBoardFailsAndAnUnknownAwardBringsNothing) {
  // Valid cells run from 0 to 19, so -1 and 20 test both edges. Like a lost connection, they must
  // leave the tickets and the offer untouched.
  EXPECT_FALSE(settle(-1, "skill.2", 1));
  EXPECT_FALSE(settle(20, "skill.2", 1));
  EXPECT_FALSE(settleDraw(userinfo, awards, protocol::failure<protocol::SpinReply>(protocol::kDisconnected), 20));
  EXPECT_EQ(userinfo.ticket, 2);
  EXPECT_EQ(offerFactor(userinfo), 3);

  // An award missing from the table still counts as a settled draw, but credits nothing, even when
  // its name matches a field of the user.
  EXPECT_TRUE(settle(0, "rmb", 999));
  EXPECT_EQ(userinfo.rmb, 0);
}

}  // namespace
}  // namespace rozu
