/*
 * Keeps a progress bar's fill and colour in step: the colour is mixed from the value and the
 * length, so each setter stores its part before it recolours the bar.
 */
#include "engine/ui/widgets/bar_view.h"

#include <cmath>

namespace kivo {

void BarView::toNode() {
  presentations::ProgressBar::Options options;
  options.size = settings().size;
  bar_ = node().add<presentations::ProgressBar>(options);
  if (settings().anchorEnabled) bar_.setAnchor(settings().anchor);
}

void BarView::setValue(double value) {
  value_ = value;
  bar_->setValue(value);
  bar_.setColor(getColor());
}

void BarView::setLength(double length) {
  // Stored only once the bar has accepted it, since `getColor` divides by it.
  bar_->setLength(length);
  length_ = length;
  bar_.setColor(getColor());
}

void BarView::setColors(const Color& colorMin, const Color& colorMax) {
  colorMin_ = colorMin;
  colorMax_ = colorMax;
  bar_.setColor(getColor());
}

Color BarView::getColor() const {
  const auto mix = [this](double Color::*channel) {
    // A value of 3 in a length of 4 gives 0.75, three quarters of the way to `colorMax_`.
    return std::lerp(colorMin_.*channel, colorMax_.*channel, value_ / length_);
  };
  return {mix(&Color::r), mix(&Color::g), mix(&Color::b)};
}

}  // namespace kivo
