#pragma once

#include "base/agent.h"
#include "engine/host/presentation.h"
#include "engine/host/texture.h"

namespace kivo::presentations {

/// A window on a repeating texture that drifts past it. Setting the anchor starts the drift over.
class CycledScroll final : public Presentation {
 public:
  /// `speed` is in units a second of `agent`'s clock. A null texture shows nothing.
  CycledScroll(const base::Agent& agent, TexturePtr texture, Size size, Vec2 speed = {});

  void pause() { agent_.pause(); }
  void resume() { agent_.resume(); }
  void setSpeed(Vec2 speed) { speed_ = speed; }
  [[nodiscard]] Vec2 getSpeed() const { return speed_; }

  void draw(Canvas& canvas) override;
  [[nodiscard]] Size size() const override { return size_; }

 private:
  void anchorChanged() override { offset_ = {}; }

  base::ScopedAgent agent_;
  TexturePtr texture_;
  Size size_;
  Vec2 speed_;
  Vec2 offset_;
};

}  // namespace kivo::presentations
