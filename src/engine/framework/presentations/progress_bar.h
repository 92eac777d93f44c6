#pragma once

#include <optional>

#include "engine/host/presentation.h"
#include "engine/host/texture.h"

namespace kivo::presentations {

/// The filled part of a bar: `value` of `length`, not clamped. It is a rectangle in the node's colour, or as much of a
/// picture as it covers, never squeezed.
class ProgressBar final : public Presentation {
 public:
  enum class Growth { Rightward, Upward };

  struct Options {
    double value = 0;
    double length = 1;
    Size size{64, 16};
    Growth growth = Growth::Rightward;
    TexturePtr texture;
    /// The part of the texture that a full bar shows; absent is the bar's size from the top-left corner.
    std::optional<Box> source;
  };

  /// Throws, as `setLength` does, for a length of zero.
  explicit ProgressBar(Options options);

  void setValue(double value) { options_.value = value; }
  [[nodiscard]] double getValue() const { return options_.value; }
  void setLength(double length);
  /// 1 is a full bar.
  void setPercent(double fraction) { options_.value = fraction * options_.length; }
  void setSize(Size size) { options_.size = size; }

  void draw(Canvas& canvas) override;
  /// Of the full bar.
  [[nodiscard]] Size size() const override { return options_.size; }

 private:
  [[nodiscard]] Box filledPart(const Box& full) const;

  Options options_;
};

}  // namespace kivo::presentations
