/*
 * Works out where the balls go after a stroke by running the physics to rest in the constructor,
 * then draws the stored paths each time it is asked. The table is passed by value, so the caller's
 * balls do not move.
 */
#include "game/screens/dev/editor/shot_paths.h"

#include "engine/host/canvas.h"
#include "game/shell/coordinates.h"

namespace rozu {
namespace {

constexpr double kLineWidth = 2;
constexpr double kBallRadius = 13;
constexpr kivo::Color kCueBallTint = kivo::Color::rgb(0xf4f6fb);
constexpr kivo::Color kObjectBallTint = kivo::Color::rgb(0xffd95a);

}  // namespace

ShotPaths::ShotPaths(physics::Table table, const physics::Stroke& stroke) {
  const auto notePositions = [&] {
    for (int ball = 0; std::vector<kivo::Vec2> & path : paths_) {
      const kivo::Vec2 spot = physics2kivo(table.getPosition(ball++));
      // A resting ball keeps a single point, which draw takes as a ball that never moved.
      if (path.empty() || path.back() != spot) path.push_back(spot);
    }
  };
  table.hit(stroke);
  do {
    notePositions();
  } while (table.update().moving);
  // The update that ends the loop may still have shifted balls, so the resting positions are noted
  // here.
  notePositions();
}

void ShotPaths::draw(kivo::Canvas& canvas) {
  for (const std::vector<kivo::Vec2>& path : paths_) {
    if (path.size() < 2) continue;
    const kivo::Canvas::Scope scope(canvas);
    canvas.tint(&path == &paths_[physics::kCueBall] ? kCueBallTint : kObjectBallTint);
    for (std::size_t i = 1; i < path.size(); ++i) canvas.drawLine(path[i - 1], path[i], kLineWidth);
    canvas.strokeCircle(path.back(), kBallRadius, kLineWidth);
  }
}

}  // namespace rozu
