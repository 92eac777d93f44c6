/*
 * Runs the physics for one stroke and tells what happened in a coach's terms. `play` steps a table
 * from `struckTable` until nothing moves, gathering cushions, cut, run and follow on the way, and
 * `passes` and `masters` judge the outcome. `trace` strikes the same stroke again to collect the
 * paths, so it relies on the physics repeating itself. `turned`, `scaled` and `withSpin` return
 * changed copies of a stroke for further plays.
 */
#include "lesson_author/play.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "physics/geometry.h"
#include "physics/table.h"

namespace author {
namespace {

using physics::kCueBall;

/// Notes the cushions of a step, and says whether the cue ball met one.
bool noteCushions(Play& played, const physics::Step& step, bool struck) {
  bool cueBallMet = false;
  for (const physics::CushionContact& contact : step.cushions) {
    const bool cueBall = contact.ball == kCueBall;
    cueBallMet |= cueBall;
    // Numbers from `kRailCount` up are not rails: they enter no list and only mark the cue ball as
    // rattled.
    if (contact.cushion < physics::kRailCount) {
      (cueBall ? struck ? played.rails : played.kicks : played.banks).push_back(contact.cushion);
    } else {
      played.cueBallRattled |= cueBall;
    }
  }
  return cueBallMet;
}

double length(Spot vector) { return std::sqrt(std::norm(vector)); }

}  // namespace

physics::Table struckTable(const Position& start, const physics::Stroke& stroke) {
  physics::Table table;
  table.init(start.balls);
  table.updateMapFlag(start.off);
  table.hit(stroke);
  return table;
}

double distance(const Path& path, Spot spot) {
  double nearest = std::numeric_limits<double>::max();
  for (std::size_t i = 1; i < path.size(); ++i) {
    const Spot leg = path[i] - path[i - 1];
    // Dividing by the leg gives the share of the way along it as the real part. For a leg from 0,0
    // to 10,0 and a spot at 4,3 that is 0.4, and the distance is 3. A leg of no length counts as a
    // point, which avoids a division by zero.
    const double along = leg == Spot{} ? 0 : std::clamp(((spot - path[i - 1]) / leg).real(), 0.0, 1.0);
    nearest = std::min(nearest, length(path[i - 1] + leg * along - spot));
  }
  return nearest;
}

void Position::put(int ball, Spot spot) {
  balls.at(static_cast<std::size_t>(ball)) = physics::table2physics({spot.real(), spot.imag()});
  off &= ~physics::maskOf(ball);
}

bool Play::passes(const rozu::JudgeStep& step) const {
  const std::vector<int>& wanted = step.inball.value();
  // With equal counts it is enough that each potted ball is wanted; the order of the pots does not
  // matter.
  return result.potted.size() == wanted.size() && std::ranges::all_of(result.potted, [&](const auto& pot) {
           return std::ranges::count(wanted, pot.ball) != 0 && std::ranges::count(step.lockhole, pot.pocket) == 0;
         });
}

bool Play::masters(const rozu::JudgeStep& step) const {
  return passes(step) && step.position.at(kCueBall).holds({rest().real(), rest().imag()});
}

Play play(const Position& start, const physics::Stroke& stroke) {
  Play played{.start = start, .stroke = stroke};
  physics::Table table = struckTable(start, stroke);
  Spot cueBall = start[kCueBall];
  // Until the cue ball has moved, its approach is the direction of the stroke.
  Spot approach(stroke.rx, stroke.ry);
  std::optional<Spot> line;
  bool deflected = false;
  for (bool moving = true; moving;) {
    const physics::Step step = table.update();
    played.result.add(step);
    moving = step.moving;
    const Spot move = spotOf(table.getPosition(kCueBall)) - cueBall;
    cueBall += move;
    // `line` is still empty in the step of the first contact, so a cushion that the cue ball meets
    // in that step counts as a kick.
    const bool metCushion = noteCushions(played, step, line.has_value());
    if (line) {
      deflected |= metCushion || !step.contacts.empty();
      // Copied anew until the result holds a second contact, which freezes it.
      if (played.result.contacts.size() == 1) played.railsToSecond = played.rails;
      played.run += length(move);
      if (!deflected) played.follow += (move / *line).real();
    } else if (!step.contacts.empty()) {
      const int ball = step.contacts.front().b;
      const Spot sent = spotOf(table.getPosition(ball)) - start[ball];
      // A struck ball that has not moved yet gives no direction, so the line between the centres
      // stands in.
      line = unit(sent == Spot{} ? start[ball] - cueBall : sent);
      // Taking the angle of the quotient avoids the wrap at 180°: headings of 170° and -170° are
      // 20° apart, not 340°.
      played.cut = std::abs(std::arg(*line / approach)) / kDegree;
    } else if (move != Spot{}) {
      // Keeps the last move before the contact, so after a kick the cut is measured from the final
      // leg.
      approach = move;
    }
  }
  played.result.map = table.layout();
  played.result.mapFlag = table.offTable();
  return played;
}

std::vector<Play> replay(const rozu::LevelTable& level) {
  std::vector<Play> plays;
  Position position{level.layout(), level.offTable()};
  // Each stroke starts where the one before left the balls, including those already off the table.
  for (const rozu::DemoStep& recorded : level.action)
    position = plays.emplace_back(play(position, recorded.stroke())).end();
  return plays;
}

std::map<int, Path> trace(const Play& played) {
  // A point that lies this close to the line of its neighbours says nothing.
  constexpr double kStraight = 0.25;
  std::map<int, Path> paths;
  physics::Table table = struckTable(played.start, played.stroke);
  // The step count comes from `play`, so `played` must be a finished play.
  for (int step = 0; step < played.result.steps; ++step) {
    table.update();
    for (int ball = 0; ball < physics::kBallCount; ++ball) {
      const Spot now = spotOf(table.getPosition(ball));
      if (now == played.start[ball]) continue;
      Path& path = paths.try_emplace(ball, Path{played.start[ball]}).first->second;
      // While a ball rolls straight, its newest point replaces the one before. A bounce straight
      // back keeps its corner, since the distance is to the segment, not to the endless line.
      if (path.size() > 1 && distance({path[path.size() - 2], now}, path.back()) < kStraight) path.pop_back();
      path.push_back(now);
    }
  }
  return paths;
}

physics::Stroke turned(physics::Stroke stroke, double degrees) {
  const Spot aim = unit(Spot(stroke.rx, stroke.ry)) * std::polar(1.0, degrees * kDegree);
  stroke.rx = physics::ceilFixed(aim.real());
  stroke.ry = physics::ceilFixed(aim.imag());
  return stroke;
}

physics::Stroke scaled(physics::Stroke stroke, double factor) {
  // The cast drops the fraction, and the cap holds a stroke at full power.
  stroke.vigor = std::min(physics::ONE, static_cast<physics::Fixed>(stroke.vigor * factor));
  return stroke;
}

physics::Stroke withSpin(physics::Stroke stroke, physics::Fixed tx, physics::Fixed ty) {
  stroke.tx = tx;
  stroke.ty = ty;
  return stroke;
}

}  // namespace author
