/*
 * Checks how messages pushed by the server turn into calls on a table and notices to the player. A
 * test pushes through the scripted server, lets simulated time run, and compares the lines
 * match.take() has gathered since it was last asked. Moves are numbered by pushMove and wait in a
 * timed queue once attach() has run, so the time that passes matters as much as the order of the
 * pushes.
 */
#include "support/network_fixture.h"

namespace rozu {
namespace {

constexpr const char* kShot = R"("vigor":"70000.5","rx":"-9","ry":0,"tx":0,"ty":0,"px":0,"py":0)";

class PushesTest : public NetworkTest {
 protected:
  void SetUp() override { logIn(); }

  // The listener takes the moves numbered above msgid; the default of 0 lets in all of pushMove's,
  // which start at 1.
  void attach(int msgid = 0) { network.moves.initNetListener(match, screen, msgid); }
  void pushMove(std::string_view name, std::string_view fields = R"("x":1,"y":1)") {
    server.push(fmt::format("play.{}", name), fmt::format(R"("msgid":{},{})", ++lastMsgid, fields));
  }

  RecordingMatch match;
  base::Agent screen = scheduler.root().child();
  int lastMsgid = 0;
};

TEST_F(PushesTest, MovesPlayAfterFourSecondsThenOneASecondAndNeverDuringAShot) {
  pushMove("free_ball");
  pushMove("move_subline", R"("x":1,"y":0)");
  pushMove("move_subline", R"("x":2,"y":0)");
  pushMove("hit", kShot);
  pushMove("win");
  settle();
  // Moves 1 and 2 count as already seen, so the free ball and the first line are dropped, and the
  // first to play is move 3, whose x is 2.
  attach(2);
  server.push("play.talk", R"("id":"4")");
  run(3.95);
  EXPECT_EQ(match.take(), Lines{"talk 4"});
  // Brings the clock to 4.05 s, just past the opening wait. The shot is still held back at 4.95 s
  // and has come by 5.05 s.
  run(0.1);
  EXPECT_EQ(match.take(), Lines{"aim 2"});
  run(0.9);
  EXPECT_EQ(match.take(), Lines{});
  run(0.1);
  EXPECT_EQ(match.take(), Lines{"hit -9"});
  // While the table is in Action the win stays queued, however overdue, and plays on the first
  // tick after the return to Wait.
  match.state = GameStatus::Action;
  run(5);
  EXPECT_EQ(match.take(), Lines{});
  match.state = GameStatus::Wait;
  run(base::kTickStep);
  EXPECT_EQ(match.take(), (Lines{"win", "tip 104001"}));
}

TEST_F(PushesTest, EachPushBecomesItsCallsOnTheTable) {
  struct Case {
    const char* name;
    std::string fields;
    Lines calls;
  };
  const auto verdict = [](const std::string& fields) { return anyMap() + "," + fields; };
  // Where a verdict names a turn, "playing" gives 0 and "looking" gives 1, and the state of the
  // balls comes first. Numbers may arrive as text, like the "7" of the first row.
  const Case cases[] = {
      {"free_ball", R"("x":"7","y":0)", {"place 7"}},
      {"tech_ball", R"("x":-8,"y":0)", {"spin -8"}},
      {"use_skill", R"("id":3)", {"chalk 3"}},
      {"select_ball", R"("id":15)", {"ball 15"}},
      {"select_hole", R"("id":6)", {"hole 6"}},
      {"lose", R"("more":1)", {"tip 104002", "lose"}},
      {"playing",
       verdict(R"("detail":"foul","id":102001)"),
       {"state", "turn 0", "foul 102001", "tip 102001", "tip 103001"}},
      {"looking",
       verdict(R"("detail":"foul","id":105001)"),
       {"state", "turn 1", "foul 105001", "tip 105001", "tip 103002"}},
      {"playing", verdict(R"("detail":"select","color":15)"), {"state", "select 15", "turn 0"}},
      {"looking", verdict(R"("detail":"continue")"), {"state", "turn 1"}},
      {"playing", verdict(R"("detail":"turn")"), {"state", "turn 0", "tip 101003"}},
      {"looking", verdict(R"("detail":"turn")"), {"state", "turn 1", "tip 101004"}},
      {"playing", verdict(R"("detail":"start")"), {"state", "turn 0", "foul 101001", "tip 101001"}},
      {"looking", verdict(R"("detail":"start")"), {"state", "turn 1", "foul 101002", "tip 101002"}},
      {"playing", verdict(R"("detail":"new")"), {"state"}},
      // What cannot be used resynchronises if the balls depend on it, and is dropped otherwise.
      {"hit", R"("vigor":"hard")", {"reline"}},
      {"looking", R"("detail":"turn","map":[1,2])", {"reline"}},
      {"playing", verdict(R"("detail":"select","color":3)"), {"reline"}},
      {"select_hole", R"("id":7)", {}},
      {"free_ball", R"("x":1)", {}},
      {"hit", kShot, {"hit -9"}},
  };
  attach();
  // Gets the opening wait over, so that 1.1 s for each row is enough for one move and too short
  // for two.
  run(4);
  for (const Case& row : cases) {
    pushMove(row.name, row.fields);
    run(1.1);
    EXPECT_EQ(match.take(), row.calls) << row.name << " " << row.fields;
  }
}

TEST_F(PushesTest, AShotOutOfTurnResynchronisesWithoutHoldingUpTheNextMove) {
  match.shooter = protocol::kThisPlayer;
  attach();
  pushMove("hit", kShot);
  pushMove("tech_ball");
  // At one move a second, 4.1 s has room for a single move, so the second line shows that the
  // refused shot used up no place in the queue.
  run(4.1);
  EXPECT_EQ(match.take(), (Lines{"reline", "spin 1"}));
}

TEST_F(PushesTest, ThePlayersTurnSkipsAllButTheNewestOfABacklog) {
  attach();
  pushMove("move_subline");
  pushMove("hit", kShot);
  pushMove("free_ball");
  pushMove("tech_ball");
  // Four moves wait when this verdict comes. Only the newest, tech_ball, still plays, as "spin 1";
  // the verdict has no detail and so gives "state" alone.
  pushMove("playing", anyMap());
  run(10);
  EXPECT_EQ(match.take(), (Lines{"lock 106019", "spin 1", "state"}));
}

TEST_F(PushesTest, NothingOfAnOldMatchReachesTheNextOrATableThatHasGone) {
  int rematchOffers = 0;
  network.pushes.onOtherReplay.add([&] { ++rematchOffers; });
  server.push("play.otherReplay");
  settle();
  for (const auto& replay : network.pushes.getReapplyList()) replay();
  EXPECT_EQ(rematchOffers, 2);

  network.play.reapply([this](const auto&) { attach(); });
  settle();
  pushMove("lose");
  server.push("play.cancelReplay");
  // Replying by hand puts "lose" and the cancellation ahead of the reply in the stream. They
  // belong to the old match, so attaching in the callback must not play them.
  server.reply("play.reapply", anyMap());
  pushMove("tech_ball");
  run(10);
  EXPECT_EQ(match.take(), Lines{"spin 1"});
  EXPECT_TRUE(network.pushes.getReapplyList().empty());

  screen.remove();
  pushMove("win");
  run(2);
  EXPECT_EQ(match.take(), Lines{});
}

TEST_F(PushesTest, AChallengeIsRejectedOrTakenUpInItsOwnKind) {
  server.answers["user.getFriendUserInfo"] = R"("_id":"u2","nickname":"Mia")";
  // Names no user and so shows nothing. The next push names no club and is shown as club 1.
  server.push("play.friendGameApply", R"("clubId":2)");
  server.push("play.friendGameApply", R"("userid":"u2")");
  settle();
  player.no();

  player.screen = "ui.mode_ingame";
  attach();
  server.push("play.friendGameApply2", R"("userid":"u2","gameid":9,"serverid":"m","clubId":"3")");
  settle();
  player.yes();
  player.matchmaking.friendGame.value().apply({});
  server.push("play.friendGameRejected");
  settle();

  EXPECT_EQ(player.shown, (Lines{"banner 6002 Mia club 1", "banner 6003 Mia club 3", "refused"}));
  EXPECT_EQ(server.last("play.rejectFriendGame")["userid"].text(), "u2");
  EXPECT_EQ(server.last("play.acceptFriendGame2")["gameid"].text(), "9");
  EXPECT_EQ(player.matchmaking.clubIndex, 3);
  EXPECT_EQ(network.moves.isNetListener(), nullptr);
}

TEST_F(PushesTest, AnAchievementIsAnnouncedByItsTypeAndWaitsForTheEndOfAMatch) {
  const auto idOf = [this](protocol::AchievementType type) {
    return std::ranges::find(configs.achievement().entries, type, &protocol::Achievement::type)->id;
  };
  const int toast = idOf(protocol::AchievementType::Toast);
  const int dialog = idOf(protocol::AchievementType::Dialog);
  std::vector<int> announced;
  network.pushes.updateAchievement.add([&](const protocol::Achievement& entry) { announced.push_back(entry.id); });
  const auto earn = [this](int id) {
    server.push("msg.add_achievement", fmt::format(R"("id":"{}")", id));
    settle();
  };
  // The id 9999 is neither shown nor announced, yet it is recorded like the others. The dialog is
  // earned again at the table, where it lands in achTip instead of the signal, and its record
  // stays 1.
  for (const int id : {toast, dialog, 9999}) earn(id);
  attach();
  earn(dialog);

  EXPECT_EQ(player.shown, Lines{fmt::format("achievement {}", toast)});
  EXPECT_EQ(announced, std::vector{dialog});
  EXPECT_EQ(network.userinfo.achTip, std::vector{dialog});
  EXPECT_EQ(network.userinfo.achievement, (std::map<int, int>{{toast, 1}, {dialog, 1}, {9999, 1}}));
}

}  // namespace
}  // namespace rozu
