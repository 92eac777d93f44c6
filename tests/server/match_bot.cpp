/*
 * Plays one side of a match as a scripted client and keeps its own copy of the table in `record`,
 * by which it checks the referee. `watch` hands numbered pushes to `follow`, which updates the
 * record and passes verdicts on to `apply`. A shot is simulated into `shot_` when `playTurn` sends
 * it or when the opponent's arrives, and stays there until the next verdict, which must agree with
 * it. `awaitsShot_` goes down with that shot and up again with the verdict, so `playTurn` shoots
 * once a turn.
 */
#include "match_bot.h"

#include <gtest/gtest.h>

#include "physics/table.h"
#include "server/commands/refusal.h"
#include "server/match/computer_player.h"

namespace server {

using namespace protocol;

MatchBot::MatchBot(support::ScriptedClient& client, const MatchRecord& record)
    : client(client), record(record), turnBegan_(record) {}

Hit MatchBot::hit(const physics::Stroke& stroke) const {
  return {static_cast<double>(stroke.vigor), stroke.rx, stroke.ry, stroke.tx, stroke.ty, record.map[0], record.map[1]};
}

Situation MatchBot::situation() const {
  // `color` is this side's own group, so while the opponent shoots the rules must be asked about
  // the other one.
  const auto group = static_cast<Group>(record.color.value());
  return {.calls = callRuleOf(record.clubIndex),
          .isBreak = record.gameState == GameState::Start,
          .group = isOnTurn() ? group : opposite(group),
          .offTable = static_cast<physics::BallMask>(record.mapFlag.value())};
}

physics::Table MatchBot::table() const {
  physics::Table table;
  table.init(physics::unflatten(record.map));
  table.updateMapFlag(situation().offTable);
  return table;
}

std::vector<int> MatchBot::targets() const {
  std::vector<int> targets;
  for (int ball = 1; ball < physics::kBallCount; ++ball) {
    if (situation().isTarget(ball)) targets.push_back(ball);
  }
  return targets;
}

Hit MatchBot::computersChoice() const {
  // Taken from the last verdict, not from `record`, whose first two numbers change when the
  // computer's placement is pushed.
  const auto offTable = static_cast<physics::BallMask>(turnBegan_.mapFlag.value());
  return decide({MatchTable(physics::unflatten(turnBegan_.map), offTable), situation(), record.isFreeBall.has_value()});
}

void MatchBot::playTurn() {
  if (!isOnTurn()) return;
  physics::Table table = this->table();
  const physics::Point spot = physics::table2physics({-300, 40});
  // Tried on a copy, so that a spot the table refuses leaves the real one as it was.
  if (record.isFreeBall && physics::Table(table).freeBall(spot)) {
    EXPECT_EQ(move(FreeBall{spot.x, spot.y}).result, MoveResult::Ok);
    table.freeBall(spot);
    // `hit` reads the cue ball's place from `record.map`, so the placement must be there before
    // the shot is built.
    record.map = physics::flatten(table.layout());
  }

  physics::Stroke stroke = physics::asPlayedByComputer(table.doAI(targets()));
  // Above `ONE` the server refuses a stroke without the power chalk, which the bot does not use.
  stroke.vigor = std::min(stroke.vigor, physics::ONE);
  // Simulated before it is sent, because `call` has to name the ball and pocket that this shot
  // will make.
  shot_ = physics::playShot(table.layout(), table.offTable(), stroke);
  call(targets().front());
  EXPECT_EQ(move(MoveSubline{stroke.rx, stroke.ry}).result, MoveResult::Ok);
  const HitReply reply = move(hit(stroke));
  EXPECT_EQ(reply.result, MoveResult::Ok);
  // The referee varies a break a little, and the table plays the shot as it says.
  if (reply.played) shot_ = physics::playShot(table.layout(), table.offTable(), reply.played->stroke());
  awaitsShot_ = false;
}

void MatchBot::call(int anyTarget) {
  const Situation before = situation();
  const auto pot = std::ranges::find_if(shot_->potted, [&](const auto& each) { return before.isTarget(each.ball); });
  const bool scores = pot != shot_->potted.end();
  if (!before.mustCallPocket()) return;
  EXPECT_EQ(move(hit({physics::ONE, physics::ONE})).err, kIllegalMove) << "a shot without its call";
  if (before.mustCallBall()) {
    EXPECT_EQ(move(SelectBall{physics::kEightBall}).err, kIllegalMove);
    EXPECT_FALSE(move(SelectBall{scores ? pot->ball : anyTarget}).err);
  }
  EXPECT_EQ(move(SelectHole{0}).err, kIllegalMove);
  // Simulated pockets count from 0 and called ones from 1: a ball that drops in pocket 2 is called
  // as 3, and 0 is refused above.
  EXPECT_FALSE(move(SelectHole{scores ? pot->pocket + 1 : 1}).err);
}

void MatchBot::watch() {
  client.catchUp();
  std::deque<Message> others;
  for (Message& push : std::exchange(client.pushes, {})) {
    // Pushes without a number go back to the client, where a test can still take them.
    push.fields()["msgid"].isAbsent() ? others.push_back(std::move(push)) : follow(push);
  }
  client.pushes = std::move(others);
}

void MatchBot::follow(const Message& push) {
  const std::int64_t msgid = push.fields()["msgid"].integer().value();
  EXPECT_GT(msgid, std::exchange(lastMsgid_, msgid));
  // Read before this push is added, or `heard.back()` would be the push itself.
  const bool followsHit = !heard.empty() && heard.back() == Hit::kCommand;
  heard.push_back(push.cmd);

  if (push.cmd == Playing::kCommand || push.cmd == Looking::kCommand) {
    apply(decodeAs<Verdict>(push.fields()).value());
    EXPECT_EQ(isOnTurn(), push.cmd == Playing::kCommand);
    return;
  }
  if (push.cmd == Win::kCommand || push.cmd == Lose::kCommand) {
    won = push.cmd == Win::kCommand;
    awaitsShot_ = false;
    return;
  }
  EXPECT_FALSE(followsHit) << push.cmd << " came between a shot and its verdict";
  if (push.cmd == FreeBall::kCommand) {
    const auto spot = decodeAs<FreeBall>(push.fields()).value();
    record.map[0] = spot.x;
    record.map[1] = spot.y;
  } else if (push.cmd == Hit::kCommand) {
    const auto shot = decodeAs<Hit>(push.fields()).value();
    // A placement that the watcher has not seen comes before the shot.
    EXPECT_EQ((physics::Point{shot.px, shot.py}), (physics::Point{record.map[0], record.map[1]}));
    shotsHeard.push_back(shot);
    awaitsShot_ = false;
    shot_ = physics::playShot(physics::unflatten(record.map), situation().offTable,
                              {static_cast<physics::Fixed>(shot.vigor), shot.rx, shot.ry, shot.tx, shot.ty});
  }
}

void MatchBot::apply(const Verdict& verdict) {
  const physics::Layout layout = physics::unflatten(verdict.map);
  const auto offTable = static_cast<physics::BallMask>(verdict.mapFlag.value());
  // Emptied as it is read, so a verdict without a shot, such as a timeout's, is not compared with
  // an old one.
  if (const auto shot = std::exchange(shot_, std::nullopt)) {
    // After a scratch the verdict already has the cue ball back on the table, so its bit and its
    // position, the first of the layout, are left out of the comparison.
    const bool scratched = physics::contains(shot->mapFlag, physics::kCueBall);
    EXPECT_EQ(offTable, shot->mapFlag & ~physics::maskOf(physics::kCueBall));
    EXPECT_TRUE(
        std::equal(layout.begin() + (scratched ? 1 : 0), layout.end(), shot->map.begin() + (scratched ? 1 : 0)));
    physics::Table table;
    table.init(layout);
    table.updateMapFlag(offTable);
    EXPECT_TRUE(!scratched || table.freeBall(layout[physics::kCueBall]));
  }
  static_cast<MatchState&>(record) = verdict;
  turnBegan_ = verdict;
  record.gameState = verdict.detail == TurnDetail::Start ? GameState::Start : GameState::Playing;
  record.isFreeBall = verdict.id;
  details.insert(verdict.detail.value());
  awaitsShot_ = true;
}

}  // namespace server
