/*
 * Gives a handle's view of a shared stage: its camera, its place on the display and its touch
 * switch. The calls change the shared state, so all handles to one stage see the same locks; on an
 * empty handle they do nothing or return a default.
 */
#include "engine/host/stage.h"

#include <algorithm>

#include "engine/host/display.h"
#include "engine/host/node_state.h"

namespace kivo {

Stage::Stage(std::shared_ptr<StageState> stage) : Node(stage->root), stage_(std::move(stage)) {}

bool Stage::onDisplay() const { return alive() && std::ranges::count(stage_->display.stages(), *this) > 0; }

Camera Stage::camera() const { return alive() ? stage_->camera() : Camera{}; }

void Stage::setCamera(const Camera& camera) const {
  if (stage_) stage_->ownCamera = camera;
}

Box Stage::worldToScreen(const Box& box) const {
  const Vec2 topLeft = worldToScreen(box.origin());
  const Vec2 bottomRight = worldToScreen(Vec2{box.right(), box.bottom()});
  return Box::fromEdges(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
}

void Stage::lock() const {
  if (!stage_) return;
  stage_->touchEnabled = false;
  // Two locks count 1, 2 and two unlocks 1, 0. One more unlock gives -1, which the `max` lifts to
  // 0 so that this lock counts 1 again.
  stage_->lockCount = std::max(stage_->lockCount, 0) + 1;
}

void Stage::unlock() const {
  if (stage_ && --stage_->lockCount <= 0) stage_->touchEnabled = true;
}

int Stage::lockCount() const { return stage_ ? stage_->lockCount : 0; }

void Stage::setTouchEnabled(bool enabled) const {
  if (stage_) stage_->touchEnabled = enabled;
}

bool Stage::touchEnabled() const { return alive() && stage_->touchEnabled; }

}  // namespace kivo
