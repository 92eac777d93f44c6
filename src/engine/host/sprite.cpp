/*
 * Turns elapsed time into the frame of a sheet's action to draw. Every change of action goes
 * through `start`, which resets the playing state and subscribes to the agent's frames if needed;
 * `advance` then adds up time, and `frame` works out the picture from it on demand. No frame
 * number is stored, so `time_` alone decides what shows. The action is a pointer into the sheet,
 * which the sprite keeps alive by sharing it.
 */
#include "engine/host/sprite.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "engine/host/canvas.h"
#include "engine/host/image.h"

namespace kivo {
namespace {

/// Keeps a sum of steps that falls a rounding error short of a frame's start from showing that frame a tick late.
constexpr double kFrameTolerance = 1e-6;

}  // namespace

Sprite::Sprite(base::Agent agent, std::shared_ptr<const SpriteSheet> sheet, std::string_view action)
    : agent_(std::move(agent)), sheet_(std::move(sheet)) {
  if (!action.empty()) restartAction(action);
}

void Sprite::changeAction(std::string_view action, bool keepTime) {
  if (looping_ && action == actionName_) return;
  // Saved first, as `start` sets the time to 0. Seconds are carried over, not a frame number: 0.5
  // s into a new loop of four frames of 0.1 s is its second frame, 5 % 4 = 1.
  const base::Seconds reached = time_;
  if (start(action, true) && keepTime) time_ = reached;
}

void Sprite::restartAction(std::string_view action) { start(action, true); }

void Sprite::playAction(std::string_view action, std::function<void()> onOver) {
  // Set after `start`, which clears the callback. An unknown action leaves the earlier callback in
  // place.
  if (start(action, false)) onOver_ = std::move(onOver);
}

void Sprite::setFlip(bool flipX, bool flipY) { flip_ = {flipX ? -1.0 : 1.0, flipY ? -1.0 : 1.0}; }

bool Sprite::start(std::string_view action, bool looping) {
  const auto found = sheet_->actions.find(action);
  if (found == sheet_->actions.end() || found->second.frames.empty()) {
    base::warn("Can not find action: {}", action);
    return false;
  }
  action_ = &found->second;
  actionName_ = found->first;
  time_ = 0;
  looping_ = looping;
  over_ = false;
  onOver_ = nullptr;
  // A loop of one frame never changes, so it needs no ticks. A single frame played once still
  // does, to reach its end.
  if (looping && action_->frames.size() == 1) {
    ticking_.cancel();
  } else if (!ticking_.active()) {
    ticking_ = agent_.onFrame([this](base::Seconds /*time*/, base::Seconds step) { advance(step); });
  }
  return true;
}

void Sprite::advance(base::Seconds step) {
  if (paused_) return;
  time_ += step;
  if (looping_ || framesPassed() < action_->frames.size()) return;
  over_ = true;
  // Cancelled before the callback, so that an action started from there finds no active connection
  // and makes its own.
  ticking_.cancel();
  // Last of all, as it may remove the node and this sprite with it.
  if (const auto onOver = std::exchange(onOver_, nullptr)) onOver();
}

std::size_t Sprite::framesPassed() const {
  // Without a duration all frames count as passed: an action played once ends on its first
  // unpaused tick, and a loop stays on frame 0.
  if (action_->secondsPerFrame <= 0) return action_->frames.size();
  return static_cast<std::size_t>(time_ / action_->secondsPerFrame + kFrameTolerance);
}

const SpriteFrame* Sprite::frame() const {
  if (!action_) return nullptr;
  const std::size_t count = action_->frames.size();
  // `start` refuses actions without frames, so `count` is at least 1 here.
  const std::size_t position = looping_ ? framesPassed() % count : std::min(framesPassed(), count - 1);
  return &sheet_->frames.at(action_->frames[position]);
}

void Sprite::draw(Canvas& canvas) {
  const SpriteFrame* shown = frame();
  if (!shown || !sheet_->texture) return;
  const Box& stored = shown->destination;
  // Turns the stored box back a quarter turn anticlockwise about the frame's centre, (x, y) going
  // to (y, -x): {-10, -20, 30, 40} has its right edge at 20 and becomes {-20, -20, 40, 30}.
  const Box target = shown->rotated ? Box{stored.y, -stored.right(), stored.height, stored.width} : stored;
  canvas.scale(flip_);
  drawTexturePart(canvas, *sheet_->texture, target.moved(bounds().centre()), shown->source, shown->rotated);
}

Size Sprite::size() const { return action_ ? frame()->shownSize() : Size{}; }

}  // namespace kivo
