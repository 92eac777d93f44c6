#pragma once

#include "engine/framework/presentations/progress_bar.h"
#include "engine/ui/widgets/widget.h"

namespace kivo {

/// A bar of the layout's size that is filled to `value` of `length`: at first 0 of 1, in white.
class BarView final : public Widget {
 public:
  static constexpr std::string_view kKindName = "bar";
  using Widget::Widget;

  [[nodiscard]] double getValue() const { return value_; }
  void setValue(double value);
  /// Throws for zero.
  void setLength(double length);

  /// The bar's colour runs from the one to the other as it fills.
  void setColors(const Color& colorMin, const Color& colorMax);
  [[nodiscard]] Color getColor() const;

 private:
  void toNode() override;

  NodeWith<presentations::ProgressBar> bar_;
  double value_ = 0;
  double length_ = 1;
  Color colorMin_;
  Color colorMax_;
};

}  // namespace kivo
