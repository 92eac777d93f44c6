/*
 * Draws a lesson's hints on the table. `show` applies one judging step: it sets the lock and open
 * pictures of the pockets, then moves the target circle and resizes it. Separately, the game's
 * collision event leads to `markCushion`, which plays a short effect where the cue ball touched.
 */
#include "game/screens/lessons/step_marks.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/framework/transition.h"
#include "engine/ui/ui.h"
#include "game/table/rozu.h"
#include "physics/geometry.h"

namespace rozu {
namespace {

using physics::kClothHalfSize;

/// Of the circle as it is drawn.
constexpr double kDrawnRadius = 90;
constexpr base::Seconds kMoveTime = 0.2;
constexpr base::Seconds kResizeTime = 0.1;
/// Marks on the end rails sit just inside the cloth.
constexpr double kEndRailLine = 430;
constexpr int kLastMarkedCushion = 6;

// Puts the mark on the rail while keeping the ball's place along it. A rail of constant y takes
// the ball's x and its own y. Otherwise only the sign of the rail's x counts: a ball at y 50
// against the rail on the negative side gives (-430, 50).
TablePoint onCushion(TablePoint ball, int cushion) {
  if (cushion >= physics::kRailCount) return ball;
  const physics::Cushion& rail = physics::wall.at(static_cast<std::size_t>(cushion));
  if (rail.from.y == rail.to.y) return {ball.x, rail.from.y};
  return {std::copysign(kEndRailLine, rail.from.x), ball.y};
}

}  // namespace

StepMarks::StepMarks(kivo::Ui& ui, kivo::Layout layout, Rozu& game)
    : ui_(ui), layout_(std::move(layout)), game_(game), circle_(layout_.node("layer_circle")) {
  layout_.node("layer_cloth").addClip(kivo::Box::anchored({2 * kClothHalfSize.x, 2 * kClothHalfSize.y}));
  ui_.effect("ani/effect/school_actiongroup/school_actiongroup_walk", circle_, game_.agent()).playAction("locoutside");
  game_.agent().listen(game_.ev.collision, [this](const physics::Step& step) {
    for (const physics::CushionContact& contact : step.cushions) {
      if (contact.ball == physics::kCueBall && contact.cushion <= kLastMarkedCushion) markCushion(contact.cushion);
    }
  });
}

std::string StepMarks::lockName(int pocket) { return fmt::format("img_lock{}", pocket); }

void StepMarks::show(const JudgeStep* step) {
  if (step == nullptr) return;
  // An empty `lockhole` ends the loop before its first pass, so the pockets keep the pictures they
  // had.
  for (int pocket = 0; pocket < physics::kPocketCount && !step->lockhole.empty(); ++pocket) {
    const bool locked = std::ranges::count(step->lockhole, pocket) != 0;
    layout_.show(lockName(pocket), locked);
    layout_.show(fmt::format("img_open{}", pocket), !locked);
  }
  const auto found = step->position.find(physics::kCueBall);
  if (found == step->position.end()) return;
  const TargetCircle& target = found->second;
  // The circle's picture has radius 90, so a target radius of 45 gives a scale of 0.5. This is
  // handed to the move below as its follow-up, so the size changes after the circle has arrived.
  const auto resize = [this, scale = target.r / kDrawnRadius] {
    resize_ = kivo::transition::change(
        game_.agent(), kResizeTime, [this](double now) { circle_.setScale(now); }, circle_.scale().x, scale);
  };
  move_ = kivo::transition::moveTo(game_.agent(), circle_.show(), kMoveTime, table2kivolocal(target.centre()), resize);
}

void StepMarks::markCushion(int cushion) const {
  const kivo::Effect mark = ui_.effect("ani/effect/school_actiongroup/school_actiongroup_rebound",
                                       layout_.node("layer_cloth"), game_.agent());
  // The rail geometry is in table coordinates, so the ball's position is converted to them and the
  // result back again.
  mark.layout().root().setPosition(table2kivolocal(onCushion(kivo2table(game_.cueBall().position()), cushion)));
  mark.playOnce("ingametip");
}

}  // namespace rozu
