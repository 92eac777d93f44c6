#pragma once

#include "engine/ui/layout/layout.h"

namespace rozu {

/// The large cue ball on which spin is chosen, and the small dot of the spin button that mirrors it. A layout may lack
/// either, which then does nothing.
class SpinDisc {
 public:
  explicit SpinDisc(const kivo::Layout& layout);

  void show() const { disc_.show(); }
  void hide() const { disc_.hide(); }
  [[nodiscard]] const kivo::Node& node() const { return disc_; }

  /// Pixels from the disc's centre, y down. A point beyond the rim is brought in to it.
  [[nodiscard]] kivo::Vec2 dot() const { return dot_.position(); }
  void setDot(kivo::Vec2 offset) const;

 private:
  kivo::Node disc_;
  kivo::Node dot_;
  kivo::Node buttonDot_;
};

}  // namespace rozu
