/*
 * Turns shots played in the editor into a level, holding three lists in step: the table before
 * each shot, its demonstration step and its judge step. A shot comes in two halves, addShot before
 * the stroke and judgeShot after it, so between them the judge list is one entry short. Every cut
 * goes through keepSteps.
 */
#include "game/screens/dev/editor/recording.h"

#include <algorithm>

namespace rozu {
namespace {

constexpr double kCircleRadius = 100;

}  // namespace

Recording::Recording(LevelTable opened) : gamecfg_(std::move(opened)) {
  gamecfg_.ball_tot = physics::kBallCount;
  gamecfg_.ball_res.clear();
}

void Recording::begin(const physics::Layout& layout) {
  gamecfg_.setLayout(layout);
  gamecfg_.ball_map_flag = 0;
  for (int ball = 1; ball < physics::kBallCount; ++ball) {
    // A ball counts as parked once its table y reaches that of its parking spot.
    const bool parked = physics::physics2table(layout.at(static_cast<std::size_t>(ball))).y >= parkedSpot(ball).y;
    if (parked) gamecfg_.ball_map_flag |= physics::maskOf(ball);
  }
  keepSteps(0);
}

Snapshot Recording::discard() {
  keepSteps(0);
  return {gamecfg_.layout()};
}

void Recording::addShot(const Snapshot& before, const physics::Stroke& stroke) {
  // For the first shot this is keepSteps(0), which clears the steps of the opened level.
  keepSteps(mapArray_.size());
  mapArray_.push_back(before);
  gamecfg_.action.push_back(DemoStep::hit(stroke, physics::physics2table(before.map[physics::kCueBall])));
}

void Recording::judgeShot(const physics::ShotResult& shot) {
  gamecfg_.judge_map.push_back(JudgeStep::recorded(shot, kCircleRadius));
  for (const physics::Pocketing& drop : shot.potted) highestPotted_ = std::max(highestPotted_, drop.ball);
  gamecfg_.ball_tot_red = highestPotted_;
}

std::optional<Snapshot> Recording::undo() {
  if (mapArray_.empty()) return std::nullopt;
  const Snapshot before = mapArray_.back();
  // With three shots and the last not yet judged, the judge list already holds two, and resizing
  // to two leaves it alone.
  keepSteps(mapArray_.size() - 1);
  return before;
}

// The steps and the target count of a level that was opened last until the first of its own takes their place.
void Recording::keepSteps(std::size_t count) {
  mapArray_.resize(count);
  gamecfg_.action.resize(count);
  gamecfg_.judge_map.resize(count);
  gamecfg_.ball_tot_red = highestPotted_;
}

}  // namespace rozu
