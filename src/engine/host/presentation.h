#pragma once

#include <string>

#include "engine/host/geometry.h"

namespace kivo {

class Canvas;

/// What a node looks like. The node supplies place, colour and clips; the presentation draws around the origin.
class Presentation {
 public:
  Presentation() = default;
  Presentation(const Presentation&) = delete;
  Presentation& operator=(const Presentation&) = delete;
  virtual ~Presentation() = default;

  /// Must not change the scene, nor anything that the game reads: a headless host may never call it.
  /// Whatever state it sets on the canvas is undone afterwards.
  virtual void draw(Canvas& canvas) = 0;

  /// Before the node's scale.
  [[nodiscard]] virtual Size size() const { return {}; }
  /// The words that a player would read here, without markup; empty for a picture or a text's shadow.
  [[nodiscard]] virtual std::string plainText() const { return {}; }

  void setAnchor(Vec2 anchor) {
    anchor_ = anchor;
    anchorChanged();
  }
  [[nodiscard]] Vec2 anchor() const { return anchor_; }
  /// Where `size()` lies once the anchor is applied.
  [[nodiscard]] Box bounds() const { return Box::anchored(size(), anchor_); }

 protected:
  /// For presentations that keep geometry which depends on the anchor.
  virtual void anchorChanged() {}

 private:
  Vec2 anchor_;
};

}  // namespace kivo
