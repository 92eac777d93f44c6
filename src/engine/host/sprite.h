#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "base/agent.h"
#include "engine/host/presentation.h"
#include "engine/host/sprite_sheet.h"

namespace kivo {

/// Plays the actions of a sheet on an agent's frames. A sprite that shows a single frame costs the agent nothing.
/// An action that the sheet lacks warns and leaves the sprite as it was.
class Sprite final : public Presentation {
 public:
  /// Loops `action`; an empty name shows nothing yet.
  Sprite(base::Agent agent, std::shared_ptr<const SpriteSheet> sheet, std::string_view action = {});

  /// Loops `action`, without starting over when it is looping already. With `keepTime` it takes up from the time that
  /// the last one had reached.
  void changeAction(std::string_view action, bool keepTime = false);
  /// Loops `action` from its first frame.
  void restartAction(std::string_view action);
  /// Plays `action` once and rests on its last frame. `onOver` is dropped if another action takes over first.
  void playAction(std::string_view action, std::function<void()> onOver = {});

  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  /// Mirrors about the node's origin, so an anchored picture changes sides.
  void setFlip(bool flipX, bool flipY);

  [[nodiscard]] const std::string& action() const { return actionName_; }
  /// Whether an action played once has ended.
  [[nodiscard]] bool over() const { return over_; }
  /// Null before the first action.
  [[nodiscard]] const SpriteFrame* frame() const;
  [[nodiscard]] const std::shared_ptr<const SpriteSheet>& sheet() const { return sheet_; }

  void draw(Canvas& canvas) override;
  /// The untrimmed size of the frame on show.
  [[nodiscard]] Size size() const override;

 private:
  bool start(std::string_view action, bool looping);
  void advance(base::Seconds step);
  [[nodiscard]] std::size_t framesPassed() const;

  base::Agent agent_;
  std::shared_ptr<const SpriteSheet> sheet_;
  const SpriteAction* action_ = nullptr;
  std::string actionName_;
  base::Seconds time_ = 0;
  bool looping_ = true;
  bool paused_ = false;
  bool over_ = false;
  Vec2 flip_{1, 1};
  std::function<void()> onOver_;
  base::ScopedConnection ticking_;
};

}  // namespace kivo
