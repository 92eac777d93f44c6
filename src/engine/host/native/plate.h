#pragma once

#include "engine/host/canvas.h"
#include "engine/host/node.h"

namespace kivo {

/// A rounded rectangle in its node's colour: all the art that native views need.
class Plate final : public Presentation {
 public:
  Plate(const Box& box, double radius) : box_(box), radius_(radius) {}

  void draw(Canvas& canvas) override { canvas.fillRoundedRect(box_, radius_); }

 private:
  Box box_;
  double radius_;
};

inline Node addPlate(const Node& parent, const Box& box, const Color& color, double radius = 0) {
  return parent.add<Plate>(box, radius).setColor(color);
}

}  // namespace kivo
