/*
 * Plays matches through real servers and scripted clients on a clock that the tests move, and
 * checks what each side is told and what the accounts hold afterwards. `MatchTest` seats two
 * clients as the bots `breaker` and `other`; a test then sends moves and calls `watchFor`, which
 * lets time pass and has both bots read their pushes. A bot knows no more than its last `watch`
 * showed it, so whose turn it is should be asked after that. Further fixtures lift the pace
 * limits, step the date or fill the disk under the servers.
 */
#include <atomic>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/log.h"
#include "match_bot.h"
#include "physics/geometry.h"
#include "physics/racks.h"
#include "physics/random_tables.h"
#include "protocol/messages/friends.h"
#include "protocol/messages/rewards.h"
#include "protocol/messages/session.h"
#include "protocol/messages/user.h"
#include "server/match/break_stroke.h"
#include "server/match/thinking.h"
#include "support/sqlite_shim.h"
#include "support/stepped_servers.h"

namespace server {
namespace {

using namespace protocol;
using physics::ONE;
using support::ScriptedClient;
using testing::Contains;
using testing::ElementsAre;
using testing::Pair;

// What a `regular` player starts with, so that later balances can be written as this sum plus or
// minus whole wagers.
constexpr std::int64_t kChips = 100'000;
/// A nudge away from the rack, which touches nothing.
constexpr physics::Stroke kMiss{ONE / 50, -ONE, 0};

// Both bots are optional: against a computer only `breaker` is set, and a test that plays several
// matches replaces them. A bot holds a reference to its client, so the client must outlive it.
struct MatchTest : testing::Test, support::SteppedServers {
  explicit MatchTest(server::Limits limits = {}) : SteppedServers(true, limits) {}

  // A player past the beginner's stage, with the level and gold for the clubs used here, one chalk
  // of kind 1 and two of kind 2. A plain `player()` is a newcomer, who can have the tutor at once.
  ScriptedClient& regular() {
    return player([](Account& account) {
      account.gold = kChips;
      account.level = 20;
      account.skill = {{1, 1}, {2, 2}};
    });
  }

  /// Two new players meet in `club`.
  void meet(int club = 1) {
    ScriptedClient& ann = regular();
    ScriptedClient& bob = regular();
    // Sent without waiting, since the reply comes once there is an opponent. The poll lets the
    // server take this application before the second one arrives.
    const auto waiting = ann.send(PlayApply{club});
    servers->poll();
    const auto bobs = bob.call(PlayApply{club});
    seat(ann, ann.await(waiting), bob, bobs);
  }

  // Gives each client its bot by who shoots first. The two `player` values must add up to 1, so
  // the sides cannot both be told that they begin. A failed `ASSERT` leaves only this function,
  // not the test that called it.
  void seat(ScriptedClient& ann, const MatchReply& anns, ScriptedClient& bob, const MatchReply& bobs) {
    ASSERT_FALSE(anns.err || bobs.err);
    ASSERT_EQ(anns.player + bobs.player, 1);
    ASSERT_EQ(anns.enemy._id, bob.login.uid);
    (anns.player == kThisPlayer ? breaker : other).emplace(ann, anns);
    (bobs.player == kThisPlayer ? breaker : other).emplace(bob, bobs);
  }

  // `breaker` must be seated before this is called; `other` may be missing. With 0 seconds it just
  // reads what has already arrived.
  void watchFor(double seconds) {
    pass(seconds);
    breaker->watch();
    if (other) other->watch();
  }

  // Both bots are asked to play each second, and the one not on turn does nothing. The loop gives
  // up after 3600 s of the test's clock, or at the first failure, since a bot whose table has gone
  // astray would fail again at each shot. Either result will do at the end, as long as there is
  // one.
  void playToTheEnd() {
    for (int second = 0; second < 3600 && !breaker->won && !HasFailure(); ++second) {
      breaker->playTurn();
      if (other) other->playTurn();
      watchFor(1);
    }
    ASSERT_TRUE(breaker->won);
  }

  // Opens a new link for the same session and leaves the old one as it is. Tests that need the old
  // link gone hang it up or drop it first; the one about a silent link relies on its staying open.
  ScriptedClient& resume(const ScriptedClient& dropped) {
    ScriptedClient& client = connect();
    EXPECT_EQ(client.errOf(ConnResume{dropped.login.sid}), 0);
    return client;
  }

  std::int64_t wager(int club = 1) { return configs().club.at(club).wager; }

  std::optional<MatchBot> breaker;
  std::optional<MatchBot> other;
};

TEST_F(MatchTest, TwoClientsPlayWholeMatchesInEveryKindOfClub) {
  std::set<TurnDetail> details;
  // Each round seats two new players, so the counts of wins and matches below start from 0.
  for (const int number : {1, 3, 7}) {
    meet(number);
    EXPECT_EQ(breaker->client.info().gold, kChips - wager(number));
    playToTheEnd();
    ASSERT_EQ(other->won, !*breaker->won);
    // Moves the entries out of the bot's set, which is harmless because the next `meet` replaces
    // the bot.
    details.merge(breaker->details);

    const Club& club = configs().club.at(number);
    const auto winner = (*breaker->won ? breaker : other)->client.info();
    const auto loser = (*breaker->won ? other : breaker)->client.info();
    // Both stakes were taken at the start, so the winner is paid two: `kChips` - wager + 2 * wager
    // comes to `kChips` + wager.
    EXPECT_EQ(winner.gold, kChips + club.wager);
    EXPECT_EQ(loser.gold, kChips - club.wager);
    EXPECT_EQ(std::tuple(winner.exp, winner.info.win, winner.info.win_con), std::tuple(club.winExp, 1, 1));
    EXPECT_EQ(std::tuple(loser.exp, loser.info.win, loser.info.total), std::tuple(club.loseExp, 0, 1));
    EXPECT_GE(winner.info.inhole + loser.info.inhole, 8);
  }
  EXPECT_THAT(details, testing::IsSupersetOf({TurnDetail::Select, TurnDetail::Continue}));
}

// Plays until it has seen `other` win both ways, with and without a clearance, and checks the
// `perfect` count each time. Matches that `other` does not win say nothing and are skipped; the
// limit of 100 keeps the search finite.
TEST_F(MatchTest, AClearanceIsAllSevenAndTheEightInOneVisit) {
  // The weakest stroke there is, which hands the turn back with the balls practically where they
  // were.
  constexpr physics::Stroke kTap{1, ONE, 0};
  std::set<bool> seen;
  for (int match = 0; match < 100 && seen.size() < 2; ++match) {
    meet();
    // The breaker only spreads the balls, differently each time.
    breaker->move(UseSkill{kPowerChalk});
    breaker->move(breaker->hit({2 * ONE, ONE, 20 * match}));
    watchFor(15);
    auto offTableBeforeVisit = static_cast<physics::BallMask>(other->record.mapFlag.value());
    for (int shot = 0; shot < 40 && !other->won; ++shot, watchFor(15)) {
      if (breaker->isOnTurn()) {
        breaker->move(breaker->hit(kTap));
        // The next visit of `other` starts from here, so the balls gone by now were not potted in
        // it.
        offTableBeforeVisit = static_cast<physics::BallMask>(breaker->record.mapFlag.value());
      } else {
        other->playTurn();
      }
    }
    if (other->won != true) continue;
    // True when none of the winner's seven had gone before the last visit. If the break drops the
    // 3 and `other` plays solids, the two masks share a bit and the win is no clearance, however
    // well the rest was played.
    const bool inOneVisit = (offTableBeforeVisit & ballsOf(static_cast<Group>(other->record.color.value()))) == 0;
    EXPECT_EQ(other->client.info().info.perfect, inOneVisit ? 1 : 0);
    seen.insert(inOneVisit);
  }
  EXPECT_EQ(seen.size(), 2U);
}

TEST_F(MatchTest, OneWhoRejoinsDuringTheLastShotStillHearsTheResult) {
  meet();
  // Stops as soon as `other` knows of a shot that drops the eight. No time passes in that last
  // round, so the shot is still under way when the links are cut.
  for (int second = 0; second < 3600 && !other->sawEightDrop(); ++second) {
    breaker->playTurn();
    other->playTurn();
    breaker->watch();
    other->watch();
    if (!other->sawEightDrop()) pass(1);
  }
  servers->dropConnections();
  ScriptedClient& back = resume(other->client);
  EXPECT_EQ(back.call(PlayReline{}).player, kOpponent);
  pass(20);
  // The eight may have dropped rightly or wrongly, so either result is accepted; what counts is
  // that it reaches the new link.
  EXPECT_TRUE(back.takePush<MovePush<Win>>() || back.takePush<MovePush<Lose>>());
}

TEST_F(MatchTest, AComputerStepsInAndPlaysWithoutCalls) {
  ScriptedClient& ann = regular();
  const auto waiting = ann.send(PlayApply{5});
  pass(2);
  ann.catchUp();
  EXPECT_FALSE(ann.take(waiting));
  // The house counts as one in each club, as a later test shows, so 2 means the house and ann, who
  // is still waiting.
  EXPECT_EQ(ann.call(PlayGetClubOnlineCount{}).inClub(5), 2);
  pass(3);
  breaker.emplace(ann, ann.await(waiting));
  EXPECT_TRUE(breaker->record.enemy.isAI);
  // Sent for whichever side is not on turn: as the computer if ann is to break, and as ann if the
  // computer is. Both must be refused.
  EXPECT_EQ(breaker->move(breaker->hit(kMiss), breaker->isOnTurn()).err, kNotYourTurn);

  // Hand the computer the table, whoever breaks.
  if (breaker->isOnTurn()) watchFor(35);
  playToTheEnd();
  EXPECT_THAT(breaker->heard, testing::Contains("play.hit"));
  EXPECT_EQ(ann.info().gold, kChips + (*breaker->won ? wager(5) : -wager(5)));
  EXPECT_EQ(ann.errOf(PlayReapply{}), kApplyCancelled);
}

// The opponent's device may send moves in the computer's name. They are answered with Ok, but the
// shots that are pushed must be the ones that `computersChoice` works out from the same table.
TEST_F(MatchTest, TheComputerPlaysItsOwnChoiceWhateverItsOpponentSendsForIt) {
  ScriptedClient& ann = player();
  breaker.emplace(ann, ann.call(PlayApply{1, true}));
  std::vector<Hit> chosen;
  std::vector<int> delays;
  int turnSeen = 0;
  for (int second = 0; second < 3600 && !breaker->won && !HasFailure(); ++second) {
    if (breaker->isOnTurn()) {
      // A foul, which leaves the cue ball where ann wants it for the computer's next shot.
      breaker->move(breaker->hit(kMiss));
    } else if (breaker->awaitsComputer() && chosen.size() == breaker->shotsHeard.size()) {
      chosen.push_back(breaker->computersChoice());
      turnSeen = second;
      // The hardest stroke that a computer could make, straight up the table, as its opponent's device.
      EXPECT_EQ(breaker->move(MoveSubline{ONE, 0}, true).result, MoveResult::Ok);
      EXPECT_EQ(breaker->move(breaker->hit({2 * ONE, ONE, 0}), true).result, MoveResult::Ok);
    }
    const std::size_t heard = breaker->shotsHeard.size();
    watchFor(1);
    // The second that `watchFor` has just let pass counts too: a turn seen at 10 whose shot is
    // heard in the round of 16 took 16 + 1 - 10 = 7 s.
    if (breaker->shotsHeard.size() > heard) delays.push_back(second + 1 - turnSeen);
  }
  ASSERT_TRUE(breaker->won);

  const auto numbers = [](const std::vector<Hit>& shots) {
    std::vector<std::tuple<double, int, int, int, int, int, int>> all;
    for (const Hit& s : shots) all.emplace_back(s.vigor, s.rx, s.ry, s.tx, s.ty, s.px, s.py);
    return all;
  };
  // Enough shots that the comparison below means something.
  EXPECT_GE(chosen.size(), 3U);
  EXPECT_EQ(numbers(breaker->shotsHeard), numbers(chosen));
  // It thinks for 6 to 9 s from when its turn is shown, which the first time waits for the table's opening rest too.
  ASSERT_FALSE(delays.empty());
  EXPECT_LE(delays.front(), 4 + 11);
  EXPECT_THAT(std::vector(delays.begin() + 1, delays.end()),
              testing::Each(testing::AllOf(testing::Ge(6), testing::Le(11))));
}

TEST_F(MatchTest, AComputerThinksAgainForOneWhoRejoinsButStillShootsInItsTurn) {
  ScriptedClient& ann = player();
  breaker.emplace(ann, ann.call(PlayApply{1, true}));
  EXPECT_FALSE(breaker->move(breaker->hit(kMiss)).err);
  for (int second = 0; second < 20 && !breaker->awaitsComputer(); ++second) watchFor(1);
  ASSERT_TRUE(breaker->awaitsComputer());

  // Each return shows the turn from its start; coming back every two seconds cannot keep it from its shot.
  std::optional<MovePush<Hit>> shot;
  int seconds = 0;
  // The step is added after the round that hears the shot as well, so `seconds` is the time that
  // has passed: a shot heard in the twelfth round leaves 24.
  for (; seconds < 60 && !shot; seconds += 2) {
    servers->dropConnections();
    ScriptedClient& back = connect();
    EXPECT_EQ(back.errOf(ConnResume{ann.login.sid}), 0);
    EXPECT_EQ(back.call(PlayReline{}).player, kOpponent);
    pass(2);
    shot = back.takePush<MovePush<Hit>>();
    if (!shot) continue;
    // Time for the shot to end, so that its verdict can show that the computer was not fouled for
    // a timeout.
    pass(10);
    const auto verdict = back.takePush<MovePush<Playing>>();
    EXPECT_TRUE(!verdict || verdict->id != static_cast<int>(Foul::Timeout));
  }
  // Its 30 s count from when its turn was first shown, up to 4 s after it was pushed.
  ASSERT_TRUE(shot);
  // Well over the 6 to 9 s of an undisturbed turn, which shows that the returns did start its
  // thinking again.
  EXPECT_GE(seconds, 20);
  EXPECT_LE(seconds, 4 + 30 + 2 * 2);
}

// It used to shoot from wherever the cue ball lay, however its opponent had fouled.
TEST_F(MatchTest, AComputerWithTheBallInHandSetsItDownBeforeItAims) {
  int placed = 0;
  int fouledByComputer = 0;
  for (int match = 0; match < 3; ++match) {
    ScriptedClient& ann = player();
    breaker.emplace(ann, ann.call(PlayApply{1, true}));
    for (int second = 0; second < 3600 && !breaker->won && !HasFailure(); ++second) {
      if (breaker->isOnTurn()) {
        // The breaker has the ball in hand at the start without a foul, so that state is left out
        // of the count.
        fouledByComputer += breaker->record.isFreeBall && breaker->record.gameState != GameState::Start ? 1 : 0;
        // A foul, which leaves the computer the ball in hand.
        breaker->move(breaker->hit(kMiss));
      }
      watchFor(1);
    }
    ASSERT_TRUE(breaker->won);

    // Each visit of the computer's follows a foul. Unless it plays from where the cue ball lies, it first shows
    // where it sets the ball down, then turns its cue and shoots.
    const std::vector<std::string>& heard = breaker->heard;
    for (auto looking = heard.begin(); looking != heard.end(); ++looking) {
      // A turn that follows the computer's own shot continues its visit. One at the beginning of
      // the list, or after anything else, starts a new visit. The test for `begin` must come
      // first, because `looking[-1]` would otherwise read before the list.
      if (*looking != "play.looking" || (looking != heard.begin() && looking[-1] == "play.hit")) continue;
      const auto shot = std::find(looking, heard.end(), "play.hit");
      // Searched only as far as the shot, so a placement from a later visit is not taken for this
      // one. When there is none, `find` returns `shot`.
      const auto placement = std::find(looking, shot, "play.free_ball");
      if (placement == shot) continue;
      ++placed;
      EXPECT_EQ(placement, looking + 1);
    }
  }
  EXPECT_GE(placed, 4);
  EXPECT_LE(fouledByComputer, 1);
}

// It used to break from the head spot with the same stroke every time, and so left the same table.
TEST_F(MatchTest, AComputerBreaksAsAPlayerDoesAndNeverTheSameWay) {
  std::set<physics::FlatLayout> tables;
  constexpr int kMatches = 3;
  for (int match = 0; match < kMatches; ++match) {
    ScriptedClient& ann = player();
    breaker.emplace(ann, ann.call(PlayApply{1, true}));
    // The clock runs out, and the break passes to the computer.
    watchFor(35);
    ASSERT_TRUE(breaker->awaitsComputer());
    for (int second = 0; second < 15 && breaker->shotsHeard.empty(); ++second) watchFor(1);
    ASSERT_EQ(breaker->shotsHeard.size(), 1U);
    const Hit shot = breaker->shotsHeard.front();
    // A full stroke, which the referee varies as every break.
    EXPECT_NEAR(shot.vigor, ONE, kBreakSpread.power + 1);
    EXPECT_LE(shot.px, physics::table2physics({physics::kHeadAreaEdge, 0}).x);
    EXPECT_THAT(breaker->heard, testing::IsSupersetOf({"play.free_ball", "play.move_subline"}));

    // While the shot is the last thing heard, its verdict is still to come, and the record holds
    // the rack from before the break. The table is worth comparing only after that.
    for (int second = 0; second < 15 && breaker->heard.back() == "play.hit"; ++second) watchFor(1);
    tables.insert(breaker->record.map);
    EXPECT_FALSE(breaker->client.errOf(PlayGiveUp{}));
  }
  EXPECT_EQ(tables.size(), std::size_t{kMatches});
}

// Puts the same 40 questions to both kinds of thinking and expects the same answers from each,
// none lost and none given twice.
TEST(Thinking, AsideItChoosesWhatItWouldAtOnceAndHandsEveryChoiceBack) {
  base::Random random(9);
  ThinkingAtOnce atOnce;
  std::vector<Thinking::Answer> asides;
  {
    ThinkingAside aside(2);
    for (std::int64_t match = 1; match <= 40; ++match) {
      // Mixes the cases: match 6 is boxed in with the ball in hand, match 8 boxed in without it,
      // and match 9 a random table with it.
      const physics::Table table = match % 2 == 0 ? physics::boxedInTable(random) : physics::randomTable(random, 16);
      const ComputerQuestion question(MatchTable(table.layout(), 0), {.group = Group::Solids}, match % 3 == 0);
      atOnce.ask(match, match * 10, question);
      aside.ask(match, match * 10, question);
      // Collects what is ready in the middle of the asking; `allAnswers` brings the rest. Together
      // they must hold each choice once.
      if (match == 20) asides = aside.answers();
    }
    std::ranges::move(aside.allAnswers(), std::back_inserter(asides));
  }
  const auto numbers = [](std::vector<Thinking::Answer> answers) {
    std::vector<std::tuple<std::int64_t, std::int64_t, double, int, int, int, int, int, int>> all;
    for (const auto& [match, turn, s] : answers)
      all.emplace_back(match, turn, s.vigor, s.rx, s.ry, s.tx, s.ty, s.px, s.py);
    // Answers thought out aside may come back in another order than they were asked for, so both
    // lists are sorted by match before they are compared.
    std::ranges::sort(all);
    return all;
  };
  EXPECT_EQ(numbers(asides), numbers(atOnce.answers()));
}

TEST_F(MatchTest, OnlyANewPlayerGetsTheTutorAtOnce) {
  const auto first = player().call(PlayApply{1, true});
  EXPECT_TRUE(first.enemy.isAI);
  EXPECT_EQ(first.player, kThisPlayer);
  EXPECT_EQ(first.gameState, GameState::Start);
  EXPECT_EQ(first.map, physics::flatten(physics::kClubRack));

  // With the first match's step already done, asking for the tutor is an ordinary application: it
  // waits, and can be cancelled.
  ScriptedClient& veteran = player([](Account& account) { account.guide[kFirstMatchStep] = 1; });
  const auto waiting = veteran.send(PlayApply{1, true});
  EXPECT_EQ(veteran.errOf(PlayCancelApply{1}), 0);
  EXPECT_EQ(veteran.await(waiting).err, kApplyCancelled);
  // Longer than a computer takes to step in, so the unchanged gold shows that the cancelled
  // application led to no match.
  pass(10);
  EXPECT_EQ(veteran.info().gold, configs().checkin.welcome.gold);
}

TEST_F(MatchTest, OnlyTheFirstMatchIsGuidedWhateverTheClientLeavesUnsaid) {
  // A client that never reports the guide's step done, and always asks for the tutor.
  ScriptedClient& ann = player();
  breaker.emplace(ann, ann.call(PlayApply{1, true}));
  ASSERT_TRUE(breaker->record.enemy.isAI);
  EXPECT_TRUE(breaker->record.guided);
  EXPECT_TRUE(ann.call(PlayReline{}).guided);
  EXPECT_EQ(ann.errOf(PlayGiveUp{}), 0);
  pass(1);
  // Its end finishes the step and brings the tutor's cue, though the client, gone before the gift, never says so.
  EXPECT_THAT(ann.info().guide, Contains(Pair(kFirstMatchStep, true)));
  EXPECT_THAT(ann.info().cue, Contains(Pair(kRaduzuCue, 1)));

  const auto waiting = ann.send(PlayApply{1, true});
  pass(1);
  ann.catchUp();
  EXPECT_FALSE(ann.take(waiting)) << "a second match against the tutor, without waiting";
  pass(10);
  const auto second = ann.await(waiting);
  ASSERT_FALSE(second.err);
  EXPECT_TRUE(second.enemy.isAI);
  EXPECT_FALSE(second.guided);
  EXPECT_EQ(ann.errOf(PlayGiveUp{}), 0);
  pass(1);
  // Reporting the step late still succeeds, but the cue is not given again: the count stays at 1.
  EXPECT_EQ(ann.call(GuideFinish{kFirstMatchStep}).ok, true);
  EXPECT_THAT(ann.info().cue, Contains(Pair(kRaduzuCue, 1)));
}

// An ordinary match is forfeited at the third timeout, as the test of the clock shows. The guided
// one must go on after a fourth, with no result and no gold moved.
TEST_F(MatchTest, TheGuidedMatchPassesTheTurnHoweverOftenItsClockRunsOut) {
  ScriptedClient& ann = player();
  breaker.emplace(ann, ann.call(PlayApply{1, true}));
  const std::int64_t chips = ann.info().gold;
  // She reads the guide's bubbles through three of her turns, and the fourth.
  int timeouts = 0;
  for (int second = 0; second < 600 && timeouts < 4 && !breaker->won && !HasFailure(); ++second) {
    const bool onTurn = breaker->isOnTurn();
    watchFor(1);
    // A timeout is counted when the turn leaves her during this second; she sends no shot in this
    // test, so nothing else can take it from her.
    if (onTurn && !breaker->isOnTurn()) ++timeouts;
  }
  EXPECT_EQ(timeouts, 4);
  EXPECT_FALSE(breaker->won.has_value());
  EXPECT_EQ(ann.info().gold, chips);
}

// Tries the stake on both sides of its limit: one chip less than the wager is refused, and exactly
// the wager is enough.
TEST_F(MatchTest, EntryNeedsTheLevelAndTheStake) {
  ScriptedClient& poor = player([&](Account& account) { account.gold = wager() - 1; });
  EXPECT_EQ(poor.errOf(PlayApply{1}), kCannotAfford);
  EXPECT_EQ(player().errOf(PlayApply{2}), kLevelTooLow);
  EXPECT_EQ(poor.errOf(PlayApply{8}), kBadArguments);
  EXPECT_EQ(player([&](Account& account) { account.gold = wager(); }).errOf(PlayApply{1, true}), 0);
}

// A second application cancels the first from the same player, and a closed link withdraws the one
// that is left. Bob therefore gets a computer, and ann has paid nothing.
TEST_F(MatchTest, NobodyIsMatchedWithThemselvesOrWithOneWhoHasGone) {
  ScriptedClient& ann = regular();
  const auto first = ann.send(PlayApply{1});
  ann.send(PlayApply{1});
  EXPECT_EQ(ann.await(first).err, kApplyCancelled);
  ann.hangUp();
  pass(1);
  ScriptedClient& bob = regular();
  const auto waiting = bob.send(PlayApply{1});
  pass(5);
  EXPECT_TRUE(bob.await(waiting).enemy.isAI);
  EXPECT_EQ(resume(ann).info().gold, kChips);
}

TEST_F(MatchTest, ABadMoveIsRefusedAndChangesNothing) {
  meet();
  const Hit good = breaker->hit(kMiss);
  // Changes one field of a good shot, so that each refusal below has a single cause. With `rx` at
  // 0 the stroke has no direction left, since `ry` is 0 already; with `px` at 0 it starts from
  // where the cue ball does not lie.
  const auto with = [&](auto Hit::*member, auto value) {
    Hit hit = good;
    hit.*member = value;
    return hit;
  };
  for (const Hit& bad : {with(&Hit::vigor, ONE + 1), with(&Hit::vigor, -5), with(&Hit::vigor, 1e300), with(&Hit::rx, 0),
                         with(&Hit::ry, INT32_MIN), with(&Hit::tx, 2 * ONE), with(&Hit::px, 0)}) {
    EXPECT_EQ(breaker->move(bad).result, MoveResult::Fail);
  }
  EXPECT_EQ(breaker->move(good, true).err, kNotYourTurn);
  EXPECT_EQ(other->move(good).err, kNotYourTurn);
  EXPECT_EQ(other->move(good, true).err, kNotYourTurn);
  EXPECT_EQ(other->move(UseSkill{1}).err, kNotYourTurn);
  EXPECT_EQ(breaker->move(FreeBall{0, 0}).err, kIllegalMove);
  EXPECT_EQ(breaker->move(TechBall{151, 151}).err, kBadArguments);
  EXPECT_EQ(breaker->move(SelectHole{1}).err, kIllegalMove);
  EXPECT_EQ(breaker->move(UseSkill{4}).err, kBadArguments);
  EXPECT_EQ(breaker->move(Talk{13}).err, kBadArguments);
  EXPECT_EQ(regular().errOf(MoveRequest<Hit>{good, breaker->record.serverid}), kNotInMatch);
  EXPECT_EQ(regular().errOf(PlayGiveUp{breaker->record.serverid}), kNotInMatch);

  // After all the refusals the opponent has heard nothing and the rack is untouched. The same good
  // shot is then accepted once and refused the second time, as the turn is over.
  watchFor(1);
  EXPECT_TRUE(other->heard.empty());
  EXPECT_EQ(breaker->client.call(PlayReline{}).map, physics::flatten(physics::kClubRack));
  EXPECT_EQ(breaker->move(good).result, MoveResult::Ok);
  EXPECT_EQ(breaker->move(good).err, kNotYourTurn);
}

TEST_F(MatchTest, ChalksComeFromStockOnceATurnAndPowerDoublesTheLimit) {
  meet();
  // Twice the ordinary limit of `ONE`, so it is refused until chalk 1 has been used. Chalk 2 does
  // not raise the limit.
  const Hit doubled = breaker->hit({2 * ONE, ONE, 0});
  EXPECT_EQ(breaker->move(UseSkill{3}).err, kCannotAfford);
  EXPECT_FALSE(breaker->move(UseSkill{2}).err);
  EXPECT_EQ(breaker->move(UseSkill{2}).err, kIllegalMove);
  EXPECT_EQ(breaker->move(doubled).err, kBadArguments);
  EXPECT_FALSE(breaker->move(UseSkill{1}).err);
  EXPECT_FALSE(breaker->move(doubled).err);
  // The stock was one of kind 1 and two of kind 2. One of each was used, and the refused second
  // use of kind 2 cost nothing.
  EXPECT_EQ(breaker->client.info().skill, (std::map<int, int>{{1, 0}, {2, 1}}));

  EXPECT_FALSE(other->move(Talk{4}).err);
  EXPECT_EQ(breaker->client.takePush<Talk>().value().id, 4);
  other->watch();
  EXPECT_THAT(other->heard, ElementsAre("play.use_skill", "play.use_skill", "play.hit"));
}

TEST_F(MatchTest, AScratchGivesBallInHandOnceTheWatcherHasSeenTheShot) {
  meet();
  // Behind the break line, where the breaker may set the cue ball down; the shot that follows has
  // to start from the same spot.
  const physics::Point spot = physics::table2physics({-400, 184});
  EXPECT_FALSE(breaker->move(FreeBall{spot.x, spot.y}).err);
  EXPECT_FALSE(breaker->move(Hit{ONE / 4, -46341, 46341, 0, 0, spot.x, spot.y}).err);

  // The shot is over in a moment, but the watcher's queue has not even begun. Its echo must not count as its own move.
  watchFor(6);
  EXPECT_EQ(other->move(FreeBall{spot.x, spot.y}).result, MoveResult::Ok);
  EXPECT_THAT(other->heard, ElementsAre("play.free_ball", "play.hit"));
  watchFor(3);
  EXPECT_THAT(breaker->heard, ElementsAre("play.looking"));
  ASSERT_TRUE(other->isOnTurn());
  // The code for a scratch. A shot that touches nothing, such as `kMiss`, gives 102003 instead, as
  // at the end of this test.
  EXPECT_EQ(other->record.isFreeBall, 102001);

  // A placement that only the shot reveals is shown to the watcher first.
  Hit fromTheMiddle = other->hit(kMiss);
  fromTheMiddle.px = 0;
  EXPECT_FALSE(other->move(fromTheMiddle).err);
  watchFor(10);
  EXPECT_THAT(breaker->heard, ElementsAre("play.looking", "play.free_ball", "play.hit", "play.playing"));
  EXPECT_EQ(breaker->record.isFreeBall, 102003);
}

/// A flood far beyond the pace, which the match must outlast even so.
struct FloodedMatchTest : MatchTest {
  FloodedMatchTest() : MatchTest(support::kUnpaced) {}
};

TEST_F(FloodedMatchTest, AFloodOfAimingCannotStallTheMatch) {
  meet();
  for (int move = 0; move < 200; ++move) {
    breaker->move(MoveSubline{ONE, 0});
    breaker->move(TechBall{1, 1});
    breaker->move(FreeBall{-40000 - move, 0});
  }
  // The last placement of the loop was -40000 - 199. `hit` takes the cue ball's place from the
  // record, which the loop did not keep up to date.
  breaker->record.map[0] = -40199;
  EXPECT_FALSE(breaker->move(breaker->hit(kMiss)).err);
  watchFor(12);
  EXPECT_TRUE(other->isOnTurn());
}

// Runs the breaker's clock out three times: the first passes the break on, the second is a foul,
// and the third loses the match. `other` shoots and misses in between, to hand the turn back.
TEST_F(MatchTest, TheClockPassesTheBreakThenFoulsThenForfeits) {
  meet();
  // The 30 s start only after the table's opening rest, so at 31 s it is still the breaker's turn,
  // and at 35 s it is not.
  watchFor(31);
  EXPECT_TRUE(breaker->isOnTurn());
  watchFor(4);
  ASSERT_TRUE(other->isOnTurn());
  EXPECT_EQ(other->record.gameState, GameState::Start);

  for (int timeouts = 2; timeouts <= 3; ++timeouts) {
    EXPECT_FALSE(other->move(other->hit(kMiss)).err);
    watchFor(30);
    EXPECT_TRUE(breaker->isOnTurn());
    watchFor(8);
    // The second timeout comes as a verdict with the code 105001. The third ends the match with no
    // further verdict, so the record still holds 102003 from the miss that `other` made just
    // before.
    EXPECT_EQ(other->record.isFreeBall, timeouts < 3 ? 105001 : 102003);
  }
  EXPECT_EQ(breaker->won, false);
  EXPECT_EQ(other->won, true);
}

TEST_F(MatchTest, AMatchSurvivesADisconnectInMidShot) {
  meet();
  pass(10);
  EXPECT_FALSE(breaker->move(breaker->hit(kMiss)).err);
  // No time has passed since the shot, so neither side has been sent its verdict yet.
  servers->dropConnections();

  ScriptedClient& back = resume(other->client);
  // One who returns is told how the shot ends at once: the turn is his, with the foul's code and
  // the full 30 s. Nothing is pushed besides, as the reply says it all.
  const MatchReply state = back.call(PlayReline{});
  EXPECT_EQ(state.player, kThisPlayer);
  EXPECT_EQ(state.gameState, GameState::Playing);
  EXPECT_EQ(state.isFreeBall, 102003);
  EXPECT_EQ(state.playingTime, 30);
  EXPECT_EQ(state.enemy._id, breaker->client.login.uid);
  EXPECT_TRUE(back.pushes.empty());

  pass(12);
  ScriptedClient& watcher = resume(breaker->client);
  const MatchReply later = watcher.call(PlayReline{});
  EXPECT_EQ(later.player, kOpponent);
  // 12 s have passed since the other side was shown its turn, and 30 - 12 leaves 18.
  EXPECT_EQ(later.playingTime, 18);
  EXPECT_EQ(back.errOf(MoveRequest<FreeBall>{{0, 0}}), 0);
  // The first push after the reply must not carry a lower number than the reply did, or the client
  // would take it for an old one.
  EXPECT_GE(watcher.takePush<MovePush<FreeBall>>().value().msgid, later.msgid.value());
}

TEST_F(MatchTest, OneWhoStaysAwayForfeits) {
  meet();
  breaker->client.hangUp();
  watchFor(55);
  // `won` is empty while there is no result, and that is what is checked here. A lost match holds
  // false, which other tests compare with `EXPECT_EQ`.
  EXPECT_FALSE(other->won);
  watchFor(10);
  EXPECT_EQ(other->won, true);
  EXPECT_TRUE(other->client.takePush<CancelReplay>());

  ScriptedClient& late = resume(breaker->client);
  EXPECT_TRUE(meansMatchIsGone(late.call(PlayReline{}).err.value()));
  EXPECT_EQ(late.info().gold, kChips - wager());
  // One who forfeits by staying away gets no experience, not even the loser's.
  EXPECT_EQ(late.info().exp, 0);
}

// The server's thread stands still from 47 s to 65 s after a player's link closed (a slow disk, a paused machine), and
// meanwhile the player comes back, as the game does: a version check, and once it is answered, the resume and the
// way back to the table.
TEST_F(MatchTest, OneWhoCameBackWhileTheServerStoodStillIsNotForfeited) {
  meet();
  breaker->client.hangUp();
  watchFor(47);
  std::atomic<bool> stalled = false;
  std::atomic<bool> goOn = false;
  // Holds the server's thread inside the first `Ping` it receives. `exchange` returns false for
  // that one and true for later ones, which pass through.
  servers->world().commands.received.add([&](const Caller&, std::string_view command) {
    if (command != Ping::kCommand || stalled.exchange(true)) return;
    while (!goOn) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  });
  // The server runs on a thread of its own here, because this thread has to go on acting while the
  // server stands still.
  std::thread serving([this] { servers->run(); });
  other->client.send(Ping{});
  while (!stalled) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  // 47 s and 18 s make 65, which is past the time after which an absent player forfeits.
  clock.advance(18);
  ScriptedClient back(servers->ports().game);
  const auto checked = back.send(VersionCheck{});
  // Real time, not the test's clock: it lets the version check reach the server's socket before
  // the server wakes up.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  goOn = true;
  EXPECT_FALSE(back.await(checked).err);
  EXPECT_EQ(back.errOf(ConnResume{breaker->client.login.sid}), 0);
  EXPECT_FALSE(back.call(PlayReline{}).err);
  // The thread must have ended before `watchFor`, which steps the servers from this one.
  servers->stop();
  serving.join();

  watchFor(5);
  EXPECT_FALSE(other->won);
}

// The breaker's phone changes networks: its old link swallows everything and is never closed, so the server believes
// it alive when the other gives up.
TEST_F(MatchTest, AResultGoesOutAgainUntilALinkThatCarriedItIsHeardFrom) {
  meet();
  EXPECT_EQ(other->client.errOf(PlayGiveUp{}), 0);
  // The breaker's first link is left open, so the server has no sign that the result sent there
  // was lost.
  ScriptedClient* back = &resume(breaker->client);
  EXPECT_TRUE(back->takePush<MovePush<Win>>()) << "ahead of the resume's reply";
  EXPECT_TRUE(meansMatchIsGone(back->call(PlayReline{}).err.value()));
  EXPECT_EQ(back->info().gold, kChips + wager());
  // Those requests may have left before the result arrived.
  back = &resume(breaker->client);
  EXPECT_TRUE(back->takePush<MovePush<Win>>());

  // Each sends a request on the link that carried their result, a while after it.
  EXPECT_TRUE(other->client.takePush<MovePush<Lose>>());
  // A request counts as proof that a link carried the result only when it comes long enough after
  // it. Both sides now send one, and later links get nothing more.
  pass(2);
  back->info();
  other->client.info();
  for (const ScriptedClient* player : {&breaker->client, &other->client}) {
    ScriptedClient& again = resume(*player);
    EXPECT_EQ(again.errOf(PlayReline{}), kNotInMatch);
    EXPECT_TRUE(again.pushes.empty());
  }
}

TEST_F(MatchTest, AStepOfTheDateDoesNotMakeARequestLookARoundTripLater) {
  meet();
  EXPECT_EQ(other->client.errOf(PlayGiveUp{}), 0);
  EXPECT_TRUE(breaker->client.takePush<MovePush<Win>>());
  // Moves the date but lets no time pass. The request that follows is still too early to prove
  // anything, so the result must go out again.
  clock.step(3600);
  breaker->client.info();  // Sent before the result can have arrived.
  EXPECT_TRUE(resume(breaker->client).takePush<MovePush<Win>>());
}

TEST_F(MatchTest, GivingUpIsSettledBeforeItIsAnnouncedAndOnlyOnce) {
  meet();
  EXPECT_EQ(other->client.errOf(PlayGiveUp{}), 0);
  EXPECT_EQ(other->client.errOf(PlayGiveUp{}), kNotInMatch);
  breaker->client.catchUp();
  // The achievement comes ahead of the result, so the winner's account is settled by the time the
  // win is announced.
  ASSERT_EQ(breaker->client.pushes.size(), 2U);
  EXPECT_EQ(breaker->client.pushes[0].cmd, AddAchievement::kCommand);
  watchFor(0);
  EXPECT_EQ(other->won, false);
  EXPECT_EQ(breaker->won, true);
  EXPECT_EQ(breaker->client.info().gold, kChips + wager());
  EXPECT_EQ(breaker->client.info().info.perfect, 0);
}

TEST_F(MatchTest, ApplyingAfterARestartOfTheGameGivesUpTheOldMatch) {
  meet();
  ScriptedClient& restarted = loginWith(other->client.login.uid, other->client.login.authid);
  const auto applied = restarted.send(PlayApply{1});
  watchFor(0);
  EXPECT_EQ(breaker->won, true);
  restarted.catchUp();
  // The restarted game has applied anew and must not be sent the defeat in the match it has left
  // behind.
  EXPECT_TRUE(restarted.pushes.empty());
  pass(5);
  EXPECT_FALSE(restarted.await(applied).err);
  // One stake is lost with the old match and another is taken for the new one.
  EXPECT_EQ(restarted.info().gold, kChips - 2 * wager());
}

TEST_F(MatchTest, ARematchIsTakenThenDeclined) {
  meet(2);
  // These refer to the clients, not to the bots, so they stay valid when `seat` replaces both bots
  // for the rematch, even if the sides change.
  ScriptedClient& ann = breaker->client;
  ScriptedClient& bob = other->client;
  ann.call(PlayGiveUp{});
  watchFor(0);

  const auto asked = ann.send(PlayReapply{});
  pass(10);
  EXPECT_TRUE(bob.takePush<OtherReplay>());
  const auto bobs = bob.call(PlayReapply{});
  seat(ann, ann.await(asked), bob, bobs);
  EXPECT_EQ(bobs.clubIndex, 2);
  // The first stake was lost by giving up, and the second is taken for the rematch.
  EXPECT_EQ(ann.info().gold, kChips - 2 * wager(2));
  EXPECT_FALSE(ann.takePush<CancelReplay>() || bob.takePush<CancelReplay>());

  bob.call(PlayGiveUp{});
  const auto askedAgain = ann.send(PlayReapply{});
  servers->poll();
  bob.call(PlayCancel{});
  EXPECT_EQ(ann.await(askedAgain).err, kApplyCancelled);
  EXPECT_EQ(bob.errOf(PlayReapply{}), kApplyCancelled);
  // Each has given up once in the same club, so the stakes have only passed between them and the
  // sum is what they began with.
  EXPECT_EQ(ann.info().gold + bob.info().gold, 2 * kChips);
}

TEST_F(MatchTest, AnUnansweredRematchLapses) {
  meet();
  breaker->client.call(PlayGiveUp{});
  const auto asked = breaker->client.send(PlayReapply{});
  pass(60);
  EXPECT_EQ(breaker->client.await(asked).err, kApplyCancelled);
  EXPECT_TRUE(other->client.takePush<CancelReplay>());
}

/// The date is set an hour back or forward, as by an operator or a time server, in the middle of what is timed.
class ClockStepTest : public MatchTest, public testing::WithParamInterface<double> {
 protected:
  // Changes the date alone. Time measured as it passes must not notice, so each test below steps
  // it in the middle of a wait and expects the usual delays.
  void stepTheDate() { clock.step(GetParam()); }
};

TEST_P(ClockStepTest, NoVerdictFreezesNoShooterIsFouledAndNobodyAwayForfeits) {
  meet();
  pass(10);
  EXPECT_FALSE(breaker->move(breaker->hit(kMiss)).err);
  stepTheDate();
  watchFor(12);
  ASSERT_TRUE(other->isOnTurn()) << "the verdict came";

  stepTheDate();
  // 20 s leave the turn open and 15 more close it, whichever way the date has jumped.
  watchFor(20);
  EXPECT_TRUE(other->isOnTurn()) << "the turn's 30 s are not over";
  watchFor(15);
  EXPECT_TRUE(breaker->isOnTurn());
  EXPECT_EQ(breaker->record.isFreeBall, 105001) << "the clock still runs";

  other->client.hangUp();
  watchFor(1);
  stepTheDate();
  pass(5);
  EXPECT_EQ(resume(other->client).errOf(PlayReline{}), 0) << "back after 6 s, and still in the match";
}

TEST_P(ClockStepTest, TheComputerStepsInAndShootsInItsOwnTime) {
  ScriptedClient& ann = regular();
  const auto waiting = ann.send(PlayApply{5});
  // 1 s and 2 s are short of the wait for a computer; the 2 s after that go past it.
  pass(1);
  stepTheDate();
  pass(2);
  ann.catchUp();
  EXPECT_FALSE(ann.take(waiting)) << "nobody has waited 4 s";
  pass(2);
  breaker.emplace(ann, ann.await(waiting));
  ASSERT_TRUE(breaker->record.enemy.isAI);

  for (int second = 0; second < 40 && !breaker->awaitsComputer(); ++second) watchFor(1);
  ASSERT_TRUE(breaker->awaitsComputer());
  stepTheDate();
  // Counted from when the turn is known, so the step of the date falls in the middle of the
  // computer's thinking.
  int seconds = 0;
  while (seconds < 40 && breaker->shotsHeard.empty()) {
    watchFor(1);
    ++seconds;
  }
  EXPECT_GE(seconds, 5);
  EXPECT_LE(seconds, 11);
}

TEST_P(ClockStepTest, AnUnansweredRematchLapsesOnTime) {
  meet();
  breaker->client.call(PlayGiveUp{});
  const auto asked = breaker->client.send(PlayReapply{});
  // 41 s after asking, the rematch is still open; 6 s later it has lapsed.
  pass(1);
  stepTheDate();
  pass(40);
  breaker->client.catchUp();
  EXPECT_FALSE(breaker->client.take(asked));
  pass(6);
  EXPECT_EQ(breaker->client.await(asked).err, kApplyCancelled);
}

INSTANTIATE_TEST_SUITE_P(AnHourBackAndForward, ClockStepTest, testing::Values(-3600.0, 3600.0));

// Those whose match a stop ended are told so, however many starts come before they ask, and only once; one who plays
// again meanwhile has moved on.
TEST_F(MatchTest, AStopReturnsTheStakesOnceAndSaysSoUntilAskedOrPlayedAgain) {
  const auto back = [this](const ScriptedClient& player) -> ScriptedClient& {
    return loginWith(player.login.uid, player.login.authid);
  };
  meet();
  const ScriptedClient& ann = breaker->client;
  const ScriptedClient& bob = other->client;
  // Two stops in a row: the second must not lose the notice that the first one left for the
  // players.
  restart();
  restart();
  for (const ScriptedClient* player : {&ann, &bob}) {
    ScriptedClient& client = back(*player);
    EXPECT_EQ(client.errOf(PlayReline{}), kMatchNotFound) << "with the stake returned";
    EXPECT_EQ(client.info().gold, kChips);
  }
  // Both were told in the loop above, so after another start there is nothing left to say.
  restart();
  for (const ScriptedClient* player : {&ann, &bob}) EXPECT_EQ(back(*player).errOf(PlayReline{}), kNotInMatch);

  meet();
  // Whoever breaks in this match, whose stake comes back with the restart. Carl then plays a
  // computer before asking about it, and loses.
  const ScriptedClient& carl = breaker->client;
  restart();
  ScriptedClient& again = back(carl);
  const auto waiting = again.send(PlayApply{1});
  pass(5);
  ASSERT_TRUE(again.await(waiting).enemy.isAI);
  EXPECT_EQ(again.errOf(PlayGiveUp{}), 0);
  pass(2);
  again.info();  // The loss is seen.
  restart();
  // A notice still kept would give `kMatchNotFound` here. The gold shows one stake gone, not two:
  // the first was returned and the second lost.
  EXPECT_EQ(back(carl).errOf(PlayReline{}), kNotInMatch);
  EXPECT_EQ(back(carl).info().gold, kChips - wager());
}

/// Below the servers, which open their file through it.
struct DiskFirst {
  support::FullDisk disk;
};

// Bases are built in the order they are listed and destroyed in reverse, so the disk is there
// before the servers open their file and until they have closed it.
struct FullDiskTest : DiskFirst, MatchTest {
  /// Two who are matched in `club`, in the order that they applied.
  std::pair<MatchReply, MatchReply> meetIn(int club, ScriptedClient& first, ScriptedClient& second) {
    const auto waiting = first.send(PlayApply{club});
    servers->poll();
    const MatchReply seconds = second.call(PlayApply{club});
    return {first.await(waiting), seconds};
  }

  std::int64_t goldOf(ScriptedClient& client) { return client.info().gold; }

  /// The lines logged while the test runs.
  std::vector<std::string> logged;
  void SetUp() override {
    base::tapLog([this](std::string_view line) { logged.emplace_back(line); });
  }
  // The tap writes into `logged`, so it must be taken off before that member is gone.
  void TearDown() override { base::tapLog({}); }
  [[nodiscard]] long countLogged(const std::string& part) const {
    return std::ranges::count_if(logged, [&](const std::string& line) { return line.find(part) != std::string::npos; });
  }
};

// One match ends while the disk is full: it waits to be settled while every other goes on, and so does the rest.
TEST_F(FullDiskTest, AMatchThatCannotBeSettledWaitsAloneAndSettlesOnceThereIsRoom) {
  meet(1);  // Two players, whose shots and clock go on.
  ScriptedClient& dan = regular();
  ScriptedClient& eve = regular();
  const auto [dans, eves] = meetIn(2, dan, eve);
  ASSERT_FALSE(dans.err || eves.err);
  ScriptedClient& carl = regular();
  const auto carls = carl.send(PlayApply{3});
  pass(5);
  MatchBot computers(carl, carl.await(carls));
  ASSERT_TRUE(computers.record.enemy.isAI);
  ScriptedClient& gus = regular();
  ScriptedClient& hal = regular();
  ASSERT_TRUE(gus.call(FriendAdd{hal.login.uid}).ok);
  ASSERT_EQ(gus.errOf(PlayApplyWithFriend{hal.login.uid, 1}), 0);
  ScriptedClient& frank = regular();

  disk.fill();
  EXPECT_EQ(dan.errOf(PlayGiveUp{}), 0) << "the forfeit stands, and is settled when it can be";
  EXPECT_EQ(eve.errOf(PlayReline{}), kNotStored) << "asked again once the result is kept";
  EXPECT_EQ(dan.errOf(PlayApply{2}), kNotStored) << "not held while the last match waits";
  const auto franks = frank.send(PlayApply{4});
  EXPECT_FALSE(breaker->move(breaker->hit(kMiss)).err);
  bool verdict = false;
  bool timedOut = false;
  for (int second = 0; second < 65; ++second) {
    if (computers.isOnTurn()) computers.move(computers.hit(kMiss));
    watchFor(1);
    computers.watch();
    // The verdict on the breaker's miss gives `other` the turn. `other` does not shoot, so the
    // turn coming back to the breaker after that is a timeout, which shows that the clock runs
    // too.
    verdict = verdict || other->isOnTurn();
    timedOut = timedOut || (verdict && breaker->isOnTurn());
  }
  EXPECT_TRUE(verdict && timedOut);
  EXPECT_FALSE(computers.shotsHeard.empty()) << "the computer goes on shooting";
  EXPECT_EQ(frank.await(franks).err, Error(kNotStored)) << "its stakes could not be taken";
  EXPECT_TRUE(gus.takePush<FriendGameRejected>()) << "the challenge lapsed";
  EXPECT_FALSE(eve.takePush<MovePush<Win>>());

  const std::string stuck = fmt::format("match {} of club 2", eves.serverid.value());
  // Said once, however long the match waits. The second line about it, after room is made, is the
  // one that says it works again.
  EXPECT_EQ(countLogged(stuck), 1);
  EXPECT_EQ(countLogged("Warning:"), 2) << "that, and that the stakes could not be taken: " << logged.size();
  disk.makeRoom();
  pass(1);
  EXPECT_EQ(countLogged(stuck), 2);
  EXPECT_EQ(countLogged(stuck + " works again"), 1);
  EXPECT_TRUE(eve.takePush<MovePush<Win>>());
  EXPECT_EQ(eve.errOf(PlayReline{}), kMatchEnded);
  // The result is not repeated on the link that has just carried it.
  pass(5);
  EXPECT_FALSE(eve.takePush<MovePush<Win>>());

  const auto eveNow = eve.info();
  EXPECT_EQ(std::tuple(eveNow.gold, eveNow.info.win, eveNow.info.total), std::tuple(kChips + wager(2), 1, 1));
  EXPECT_EQ(dan.info().info.total, 1);
  EXPECT_EQ(goldOf(dan), kChips - wager(2));
  // These two are still playing, so their stakes are out; frank, gus and hal below have none at
  // risk.
  for (ScriptedClient* playing : {&breaker->client, &other->client}) EXPECT_EQ(goldOf(*playing), kChips - wager(1));
  EXPECT_EQ(goldOf(carl), kChips - wager(3));
  for (ScriptedClient* idle : {&frank, &gus, &hal}) EXPECT_EQ(goldOf(*idle), kChips);

  // A stop returns the stakes of the matches still running, and nothing of the settled one.
  restart();
  // Dan keeps his loss and eve her win, as their match was settled. The two still playing get
  // their stakes back, and frank never paid one, so all three are at `kChips`.
  for (ScriptedClient* back : {&breaker->client, &other->client, &dan, &eve, &frank}) {
    EXPECT_EQ(goldOf(loginWith(back->login.uid, back->login.authid)), back == &dan   ? kChips - wager(2)
                                                                      : back == &eve ? kChips + wager(2)
                                                                                     : kChips);
  }
}

TEST_F(FullDiskTest, AMatchWhoseStakesCannotBeTakenRefusesItsEntrantsAndLeavesNothing) {
  ScriptedClient& ann = regular();
  ScriptedClient& bob = regular();
  ScriptedClient& newcomer = player();
  // A newcomer does not start with `kChips`, so the balance is noted to compare with later.
  const std::int64_t newcomers = goldOf(newcomer);
  disk.fill();
  const auto [anns, bobs] = meetIn(1, ann, bob);
  EXPECT_EQ(anns.err, Error(kNotStored));
  EXPECT_EQ(bobs.err, Error(kNotStored));
  EXPECT_EQ(newcomer.call(PlayApply{1, true}).err, Error(kNotStored));
  EXPECT_EQ(ann.call(PlayGetClubOnlineCount{}).inClub(1), 1) << "none but the house";
  for (ScriptedClient* client : {&ann, &bob, &newcomer}) EXPECT_EQ(client->errOf(PlayReline{}), kNotInMatch);

  disk.makeRoom();
  restart();
  for (ScriptedClient* client : {&ann, &bob, &newcomer}) {
    ScriptedClient& back = loginWith(client->login.uid, client->login.authid);
    // A returned stake would be announced by `kMatchNotFound`, so this code shows that the refused
    // match left no trace in the file.
    EXPECT_EQ(back.errOf(PlayReline{}), kNotInMatch) << "no stake was left to return";
    EXPECT_EQ(goldOf(back), client == &newcomer ? newcomers : kChips);
  }
  meet(1);
  EXPECT_EQ(goldOf(breaker->client), kChips - wager());
}

TEST_F(FullDiskTest, AReturnedStakeIsToldOnceItsForgettingCanBeKept) {
  meet();
  restart();
  ScriptedClient& back = loginWith(breaker->client.login.uid, breaker->client.login.authid);
  disk.fill();
  // Telling it also means forgetting it. While that cannot be stored the question is refused and
  // the notice stays; with room it is told once, and then it is gone.
  EXPECT_EQ(back.errOf(PlayReline{}), kNotStored);
  disk.makeRoom();
  EXPECT_EQ(back.errOf(PlayReline{}), kMatchNotFound);
  EXPECT_EQ(back.errOf(PlayReline{}), kNotInMatch);
}

// The winner's link dies without a word as the other gives up, and the server restarts before they are back.
TEST_F(MatchTest, AResultNotYetSeenIsToldAfterARestart) {
  meet();
  EXPECT_EQ(other->client.errOf(PlayGiveUp{}), 0);
  const auto told = breaker->client.takePush<MovePush<Win>>();
  ASSERT_TRUE(told);
  restart();
  ScriptedClient& back = loginWith(breaker->client.login.uid, breaker->client.login.authid);
  const auto retold = back.takePush<MovePush<Win>>();
  ASSERT_TRUE(retold) << "ahead of the login's reply";
  // The same number as before the restart marks this as the same result sent again, not a new one.
  EXPECT_EQ(retold->msgid, told->msgid);
  EXPECT_EQ(back.errOf(PlayReline{}), kMatchEnded);
  EXPECT_EQ(back.info().info.win, 1);

  // Once seen on a link that has proved alive, it is forgotten, by a restart too.
  pass(2);
  back.info();
  restart();
  ScriptedClient& again = loginWith(breaker->client.login.uid, breaker->client.login.authid);
  EXPECT_EQ(again.errOf(PlayReline{}), kNotInMatch);
  EXPECT_FALSE(again.takePush<MovePush<Win>>());
}

}  // namespace
}  // namespace server
