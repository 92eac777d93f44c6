#pragma once

#include "engine/host/presentation.h"

namespace kivo::presentations {

/// A filled or outlined rectangle in the node's colour.
class Rect final : public Presentation {
 public:
  explicit Rect(Size size, bool solid = true) : size_(size), solid_(solid) {}

  void resize(Size size) { size_ = size; }

  void draw(Canvas& canvas) override;
  [[nodiscard]] Size size() const override { return size_; }

 private:
  Size size_;
  bool solid_;
};

}  // namespace kivo::presentations
