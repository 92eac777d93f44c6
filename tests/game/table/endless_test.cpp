/*
 * Plays the endless mode's rules without a display. Each round the Scorer opens the round and the
 * Spawner then sets out balls and the gift pocket from the Scorer's record. A stroke reports its
 * potted balls one at a time, is judged as a whole, and leads to the next round. The tests read
 * the outcome from the shared record: score, lives, combo, level and rounds, with the Spawner
 * telling the class of each ball.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/random.h"
#include "game/table/endless/scorer.h"
#include "physics/table.h"

namespace rozu::endless {
namespace {

using physics::kCueBall;
using testing::ElementsAre;

/// The rules with no display. Strokes are told, not played.
struct EndlessRun {
  EndlessRun() { round(); }

  // beginRound comes first because the spawner reads the record that it updates.
  void round() {
    scorer.beginRound();
    spawner.adjustBall(record);
    spawner.adjustGiftHole(record);
  }

  /// Strikes `first`, drops `potted` into `pocket` in that order, and starts the next round.
  void stroke(std::optional<int> first, const std::vector<int>& potted, int pocket = 0) {
    physics::ShotLog shot;
    if (first) shot.contacts.push_back({kCueBall, *first});
    for (const int ball : potted) {
      // A ball scores as it drops, before the stroke is judged, so a foul keeps the points of its
      // reds.
      scorer.pocket(shot.potted.emplace_back(physics::Pocketing{ball, pocket}));
      // The cue ball is never marked off the table, so the next round has it again.
      if (ball != kCueBall) table.updateMapFlag(table.offTable() | physics::maskOf(ball));
    }
    // judge only gives the verdict; the foul is reported to the scorer separately.
    if (!scorer.judge(shot)) scorer.foul();
    round();
  }

  // Lists the balls still on the table in ascending order, so back() is the highest number.
  [[nodiscard]] std::vector<int> balls(BallId id) const {
    std::vector<int> found;
    for (int ball = 0; ball < physics::kBallCount; ++ball) {
      if (!physics::contains(table.offTable(), ball) && spawner.classOf(ball).id == id) found.push_back(ball);
    }
    return found;
  }

  void potOneRed(int pocket = 0) {
    const int red = balls(BallId::Red).back();
    stroke(red, {red}, pocket);
  }

  // The order matters: the spawner is built on the table and random, the scorer on the spawner,
  // and record refers into the scorer. The fixed seed makes each run repeat.
  physics::Table table;
  base::Random random{7};
  Spawner spawner{table, random};
  Scorer scorer{spawner};
  const RunRecord& record = scorer.record();
};

TEST(EndlessScoring, EveryKindOfStroke) {
  // Each follows a first stroke that clears level 1, which leaves 4250 points, a combo of 5, reds 1-5 and black 6.
  constexpr int kBlack = 6;
  // A red gains 850 and the black costs 300, so the two together give 550. A foul takes a life and
  // clears the current combo but not the best one. inhole counts the black too, while inholeNum
  // keeps the reds of the last stroke that potted any.
  const struct {
    const char* what;
    std::optional<int> first;
    std::vector<int> potted;
    int gain, lives, combo, bestCombo, inhole, inholeNum;
  } cases[] = {
      {"a red", 1, {1}, 850, 3, 6, 6, 6, 1},
      {"two reds", 1, {2, 1}, 1700, 3, 7, 7, 7, 2},
      {"a red and the black", 1, {kBlack, 1}, 550, 3, 7, 7, 7, 1},
      {"nothing potted", 1, {}, 0, 2, 0, 5, 5, 5},
      {"nothing touched", {}, {}, 0, 2, 0, 5, 5, 5},
      {"only the black", 1, {kBlack}, -300, 2, 0, 5, 6, 5},
      {"the black struck first", kBlack, {1, 2}, 1700, 2, 0, 6, 7, 2},
      {"a red and the cue ball", 1, {1, kCueBall}, 850, 2, 0, 6, 6, 1},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    EndlessRun run;
    run.stroke(1, {1, 2, 3, 4, 5});
    run.stroke(each.first, each.potted);
    const RunRecord& record = run.record;
    EXPECT_THAT((std::array{record.score - 4250, record.pole, record.max_combo, record.Max_COMBO, record.inhole,
                            record.inholeNum}),
                ElementsAre(each.gain, each.lives, each.combo, each.bestCombo, each.inhole, each.inholeNum));
  }
}

TEST(EndlessScoring, TheScoreNeverFallsBelowZero) {
  EndlessRun run;
  // Taking one away clears bit 0, so all balls but the cue ball are off. The next round then
  // brings one black.
  run.table.updateMapFlag(physics::kAllBalls - 1);
  run.round();
  run.stroke(1, run.balls(BallId::Black));
  EXPECT_EQ(run.record.inhole, 1);
  // The black's 300 is taken from a score of zero, which holds there.
  EXPECT_EQ(run.record.score, 0);
}

TEST(EndlessScoring, TheFinalSum) {
  // Level n adds 1000 * (1 + n(n - 1) / 2), so level 5 gives 11000 and level 14 gives 92000. The
  // best combo adds 255 for each step. An inholeNum of 2 gives 6800, 3 and 5 give 15300, and 1 or
  // 6 nothing.
  const struct {
    int score, level, inholeNum, bestCombo, total;
  } cases[] = {
      {0, 1, 0, 0, 1000},
      {5100, 2, 2, 4, 5100 + 2000 + 6800 + 4 * 255},
      {850, 1, 1, 1, 850 + 1000 + 255},
      {20000, 5, 3, 12, 20000 + 11000 + 15300 + 12 * 255},
      {50000, 11, 5, 0, 50000 + 56000 + 15300},
      {60000, 12, 6, 0, 60000 + 67000},
      {70000, 14, 1, 0, 70000 + 92000},
  };
  for (const auto& each : cases) {
    const RunRecord record{
        .score = each.score, .level = each.level, .inholeNum = each.inholeNum, .Max_COMBO = each.bestCombo};
    EXPECT_EQ(FinalScore(record).total(), each.total);
  }
}

TEST(EndlessScoring, AGiftPaysOneRedOnceItIsArmed) {
  for (const bool armed : {false, true}) {
    EndlessRun run;
    run.stroke(1, {1, 2, 3, 4, 5});
    while (!run.spawner.giftHole()) run.round();
    const int gift = *run.spawner.giftHole();
    if (armed) run.scorer.armGift();

    // There are six pockets, so the remainder names a neighbour of the gift and wraps from 5 to 0.
    EXPECT_FALSE(run.scorer.pocket({1, (gift + 1) % 6}).giftPaid);
    EXPECT_FALSE(run.scorer.pocket({6, gift}).giftPaid) << "the black";
    EXPECT_EQ(run.scorer.pocket({2, gift}).giftPaid, armed);
    // The gift has been paid by now, so a further red there earns only its points.
    EXPECT_FALSE(run.scorer.pocket({3, gift}).giftPaid);
    // Five reds from the first stroke and three here make eight, less one black. The 2000 is the
    // gift.
    EXPECT_EQ(run.record.score, 8 * 850 - 300 + (armed ? 2000 : 0));
  }
}

TEST(EndlessScoring, AGiftThatLightsUpAsItsRoundEndsPaysNothing) {
  EndlessRun run;
  while (!run.spawner.giftHole()) run.round();
  const int gift = *run.spawner.giftHole();
  // The arming falls after the new round has begun but before the spawner has set that round's
  // gift. It must not carry over.
  run.scorer.beginRound();
  run.scorer.armGift();
  run.spawner.adjustGiftHole(run.record);
  EXPECT_FALSE(run.scorer.pocket({1, gift}).giftPaid);
}

TEST(EndlessScoring, FiveRevivesOfOneLifeEach) {
  EndlessRun run;
  for (int offer = 1; offer <= 5; ++offer) {
    // ending gives the number of the revive on offer, and nothing once five are used.
    EXPECT_EQ(run.scorer.ending(), offer);
    run.scorer.revive();
    // The run began with three lives, so a revive sets the count to one and does not add to it.
    EXPECT_EQ(run.record.pole, 1);
  }
  EXPECT_EQ(run.scorer.ending(), std::nullopt);
}

TEST(EndlessSpawning, GiftsLifeBallsAndWavesComeInTheirRounds) {
  EndlessRun run;
  EXPECT_THAT(run.balls(BallId::White), ElementsAre(kCueBall));
  std::vector<int> gifts;
  std::vector<int> lifeBalls;
  // One red goes each round, so five rounds clear a level.
  for (; run.record.round <= 36; run.potOneRed()) {
    const int round = run.record.round;
    if (run.spawner.giftHole()) gifts.push_back(round);
    if (!run.balls(BallId::Red3).empty()) lifeBalls.push_back(round);
    // Integer division: rounds 1 to 5 are level 1, and round 6 gives 10 / 5 = 2.
    EXPECT_EQ(run.record.level, (round + 4) / 5);
    EXPECT_EQ(std::ssize(run.balls(BallId::Black)), run.record.level - 1);
    // A life ball takes the place of a red, so the two classes are counted together.
    EXPECT_EQ(run.balls(BallId::Red).size() + run.balls(BallId::Red3).size(), 5 - (round - 1) % 5) << round;
  }
  // Gifts come every six rounds from round 5, life balls every eleven from round 12.
  EXPECT_THAT(gifts, ElementsAre(5, 11, 17, 23, 29, 35));
  EXPECT_THAT(lifeBalls, ElementsAre(12, 23, 34));
}

TEST(EndlessSpawning, LifeBallsRaiseTheLivesToFiveAtMost) {
  EndlessRun run;
  // Starting from three lives, the third life ball finds the count already full.
  for (const int lives : {4, 5, 5}) {
    while (run.balls(BallId::Red3).empty()) run.round();
    run.stroke(run.balls(BallId::Red3).front(), run.balls(BallId::Red3));
    EXPECT_EQ(run.record.pole, lives);
  }
  // A life ball pays a life and no points.
  EXPECT_EQ(run.record.score, 0);
}

TEST(EndlessSpawning, OnAFullTableRedsTakeTheFreeSlotsAndARefreshKeepsEveryClass) {
  EndlessRun run;
  while (run.record.level < 14) run.stroke(run.balls(BallId::Red).back(), run.balls(BallId::Red));
  const std::vector<int> blacks = run.balls(BallId::Black);
  // Level 14 would have 13 blacks, but five of the 15 object balls must be reds.
  EXPECT_EQ(blacks.size(), 10);
  EXPECT_EQ(run.balls(BallId::Red).size(), 5);

  const physics::Layout before = run.table.layout();
  run.spawner.repos();
  EXPECT_EQ(run.balls(BallId::Black), blacks);
  // The two sides agree only if the cue ball has kept its place and each other ball has moved.
  for (int ball = 0; ball < physics::kBallCount; ++ball)
    EXPECT_EQ(run.table.getPosition(ball) == before.at(static_cast<std::size_t>(ball)), ball == kCueBall);
}

}  // namespace
}  // namespace rozu::endless
