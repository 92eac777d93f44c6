#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/sprite.h"

namespace kivo {

/// A sprite that faces a direction: asked for "walk", it plays whichever of "walk_" + suffix points most nearly its
/// way. Any other name is played as it stands.
class DSprite final : public Presentation {
 public:
  struct Direction {
    Vec2 vector;
    std::string suffix;
    bool flipx = false;
    bool flipy = false;
  };

  /// Faces right at first. Of two directions that suit equally well, the earlier wins.
  DSprite(base::Agent agent, std::shared_ptr<const SpriteSheet> sheet, std::vector<Direction> directions,
          std::string_view action = {});

  void changeAction(std::string_view action, bool keepTime = false);
  void restartAction(std::string_view action);
  /// Plays `action` once, then goes back to the action that the first such call interrupted.
  void playAction(std::string_view action, std::function<void()> onOver = {});
  /// Turns without starting the action over.
  void setDirection(Vec2 direction);

  /// The sheet's action on show.
  [[nodiscard]] const std::string& variant() const { return sprite_.action(); }

  void draw(Canvas& canvas) override { sprite_.draw(canvas); }
  [[nodiscard]] Size size() const override { return sprite_.size(); }

 private:
  void anchorChanged() override { sprite_.setAnchor(anchor()); }
  /// Makes `action` the last one asked for, sets the flips and gives its variant.
  std::string face(std::string action);

  Sprite sprite_;
  std::vector<Direction> directions_;
  Vec2 direction_{1, 0};
  std::string lastAction_;
  std::string coverAction_;
  /// Lets an end handler learn that the caller's callback has destroyed this sprite.
  std::shared_ptr<const bool> existence_ = std::make_shared<const bool>(true);
};

}  // namespace kivo
