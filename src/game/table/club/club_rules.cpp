#include "game/table/club/club_rules.h"

#include <cmath>
#include <set>
#include <utility>
#include <vector>

#include "physics/geometry.h"

namespace rozu {

bool isLegalTarget(int ball, int group, physics::BallMask offTable, std::optional<int> calledBall) {
  const bool open = group == protocol::kOpenTable;
  if (ball == physics::kEightBall) return !open && (ballsOfGroup(group) & ~offTable) == 0;
  if (calledBall) return ball == *calledBall;
  return open || physics::contains(ballsOfGroup(group), ball);
}

std::optional<physics::Point> dfsVacancy(physics::Table table, physics::Point spot) {
  constexpr double kGridStep = 28;
  const physics::TablePoint origin = physics::physics2table(spot);

  std::set<std::pair<int, int>> tried;
  std::vector<std::pair<int, int>> pending{{0, 0}};
  while (!pending.empty()) {
    const auto [column, row] = pending.back();
    pending.pop_back();
    const physics::TablePoint point{origin.x + column * kGridStep, origin.y + row * kGridStep};
    const bool onCloth = std::round(std::abs(point.x)) <= physics::kPlacementHalfSize.x &&
                         std::round(std::abs(point.y)) <= physics::kPlacementHalfSize.y;
    if (!onCloth || !tried.emplace(column, row).second) continue;
    if (table.freeBall(physics::table2physics(point))) return physics::table2physics(point);
    // The last is tried first.
    pending.insert(pending.end(), {{column + 1, row}, {column, row - 1}, {column, row + 1}, {column - 1, row}});
  }
  return std::nullopt;
}

protocol::Hit shotOf(const physics::Stroke& stroke, physics::Point cueBall) {
  return {static_cast<double>(stroke.vigor), stroke.rx, stroke.ry, stroke.tx, stroke.ty, cueBall.x, cueBall.y};
}

}  // namespace rozu
