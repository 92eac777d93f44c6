/*
 * Turns a plain action name into the variant that faces the current direction, and plays that on
 * the inner sprite. Changing, restarting and playing once each go through face(), which records
 * the name and sets the flips before the sprite gets the variant.
 */
#include "engine/framework/sheets/directional_sprite.h"

namespace kivo {

DSprite::DSprite(base::Agent agent, std::shared_ptr<const SpriteSheet> sheet, std::vector<Direction> directions,
                 std::string_view action)
    : sprite_(std::move(agent), std::move(sheet)), directions_(std::move(directions)) {
  if (!action.empty()) changeAction(action);
}

void DSprite::changeAction(std::string_view action, bool keepTime) {
  sprite_.changeAction(face(std::string(action)), keepTime);
}

void DSprite::restartAction(std::string_view action) { sprite_.restartAction(face(std::string(action))); }

void DSprite::playAction(std::string_view action, std::function<void()> onOver) {
  // Must come before face(), which overwrites lastAction_.
  if (coverAction_.empty()) coverAction_ = lastAction_;
  sprite_.playAction(face(std::string(action)), [this, self = std::weak_ptr(existence_), onOver = std::move(onOver)] {
    if (onOver) onOver();
    // The weak pointer is tested first, because the callback may have destroyed the sprite and its
    // members.
    if (!self.expired() && !coverAction_.empty() && sprite_.over()) restartAction(coverAction_);
  });
}

void DSprite::setDirection(Vec2 direction) {
  direction_ = direction;
  if (!lastAction_.empty()) changeAction(lastAction_, true);
}

std::string DSprite::face(std::string action) {
  lastAction_ = std::move(action);
  const Direction* best = nullptr;
  for (const Direction& candidate : directions_) {
    if (!sprite_.sheet()->actions.contains(lastAction_ + "_" + candidate.suffix)) continue;
    // Facing (0, 1), the vectors (1, 0) and (0, 1) score 0 and 1, so the second wins. A longer
    // vector scores higher at the same angle.
    if (best == nullptr || dot(candidate.vector, direction_) > dot(best->vector, direction_)) best = &candidate;
  }
  sprite_.setFlip(best != nullptr && best->flipx, best != nullptr && best->flipy);
  return best != nullptr ? lastAction_ + "_" + best->suffix : lastAction_;
}

}  // namespace kivo
