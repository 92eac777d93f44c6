// The match that the developers' replay screen shows.

#include "physics/racks.h"
#include "physics/shot.h"
#include "physics/table.h"
#include "protocol/messages/play.h"
#include "server/features/features.h"
#include "server/match/referee.h"
#include "server/world.h"

namespace server {
namespace {

using protocol::RecordedStep;
using protocol::RecordedStepType;

constexpr int kLongestMatch = 120;
constexpr physics::Stroke kBreak{physics::ONE * 3 / 2, physics::ONE, 0, 0, 0};
constexpr physics::TablePoint kHeadSpot{-216, 0};
constexpr double kSideStep = 30;

std::vector<int> targetsOf(const Situation& shooter) {
  std::vector<int> targets;
  for (int ball = 1; ball < physics::kBallCount; ++ball) {
    if (shooter.isTarget(ball)) targets.push_back(ball);
  }
  return targets;
}

/// Sets the potted cue ball down on the head spot, or on the first free spot beyond it.
RecordedStep respot(physics::Table& table) {
  physics::TablePoint spot = kHeadSpot;
  while (!table.freeBall(physics::table2physics(spot))) spot.x += kSideStep;
  RecordedStep step;
  step.type = RecordedStepType::FreeBall;
  step.x = static_cast<int>(spot.x);
  step.y = static_cast<int>(spot.y);
  return step;
}

/// Has two computers play a frame under the referee.
protocol::RecordedMatch playExhibition() {
  protocol::RecordedMatch match;
  match.ball_fen = physics::flatten(physics::kClubRack);
  physics::Table table;
  table.init(physics::kClubRack);

  Situation shooter;
  shooter.isBreak = true;
  for (int shots = 0; shots < kLongestMatch; ++shots) {
    const physics::Stroke stroke =
        shooter.isBreak ? kBreak : physics::asPlayedByComputer(table.doAI(targetsOf(shooter)));
    match.action.push_back({RecordedStepType::Hit, stroke.vigor, stroke.rx, stroke.ry, stroke.tx, stroke.ty, {}, 0, 0});
    const physics::ShotResult shot = physics::playShot(table, stroke);
    const Ruling ruling = judge(shooter, server::ShotFacts::of(shot));
    if (ruling.outcome == Outcome::Win || ruling.outcome == Outcome::Lose) break;

    if (shot.pocketOf(physics::kCueBall)) match.action.push_back(respot(table));
    shooter.isBreak = false;
    shooter.offTable = table.offTable();
    shooter.group = ruling.assigned.value_or(shooter.group);
    if (ruling.outcome != Outcome::Continue) shooter.group = opposite(shooter.group);
  }
  match.action.emplace_back().type = RecordedStepType::End;
  return match;
}

}  // namespace

// Players' matches are not kept, so every `userid` gets the same one. It is played when it is first asked for.
void installRecordedMatch(World& world) {
  auto exhibition = std::make_shared<std::optional<protocol::RecordedMatch>>();
  world.commands.serve<protocol::PlayGetVideo>([exhibition](UserId, const auto&) {
    if (!*exhibition) *exhibition = playExhibition();
    return **exhibition;
  });
}

}  // namespace server
