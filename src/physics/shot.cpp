/*
 * Plays a shot to its end and records what happened. Each step's events are appended to the log,
 * which must copy them because the table reuses its lists at the next `update`. The final
 * positions and the balls off the table are read once nothing moves.
 */
#include "physics/shot.h"

#include <algorithm>
#include <bit>

#include "physics/table.h"

namespace physics {

void ShotLog::add(const Step& step) {
  contacts.insert(contacts.end(), step.contacts.begin(), step.contacts.end());
  cushions.insert(cushions.end(), step.cushions.begin(), step.cushions.end());
  potted.insert(potted.end(), step.potted.begin(), step.potted.end());
  ++steps;
}

std::optional<int> ShotLog::firstBall() const {
  if (contacts.empty()) return std::nullopt;
  return contacts.front().b;
}

std::optional<int> ShotLog::pocketOf(int ball) const {
  const auto found = std::ranges::find(potted, ball, &Pocketing::ball);
  if (found == potted.end()) return std::nullopt;
  return found->pocket;
}

int objectBallsToCushions(std::span<const CushionContact> cushions) {
  BallMask balls = 0;
  for (const CushionContact& contact : cushions) balls |= maskOf(contact.ball);
  // The mask counts a ball once however often it struck, and the cue ball is taken out last.
  return std::popcount(balls & ~maskOf(kCueBall));
}

ShotResult playShot(Table& table, const Stroke& stroke) {
  ShotResult result;
  table.hit(stroke);
  Step step;
  // The table is updated at least once, so a stroke that does nothing still logs one step.
  do {
    step = table.update();
    result.add(step);
  } while (step.moving);
  result.map = table.layout();
  result.mapFlag = table.offTable();
  return result;
}

ShotResult playShot(const Layout& map, BallMask mapFlag, const Stroke& stroke) {
  Table table;
  table.init(map);
  table.updateMapFlag(mapFlag);
  return playShot(table, stroke);
}

}  // namespace physics
