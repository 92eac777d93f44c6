#pragma once

#include <cstdint>

namespace kivo {

/// Components run from 0 to 1 and are not multiplied by the alpha; the renderer does that.
struct Color {
  double r = 1;
  double g = 1;
  double b = 1;
  double a = 1;

  /// From 0xRRGGBB.
  [[nodiscard]] static constexpr Color rgb(std::uint32_t hex, double alpha = 1) {
    return {(hex >> 16U & 0xffU) / 255.0, (hex >> 8U & 0xffU) / 255.0, (hex & 0xffU) / 255.0, alpha};
  }

  friend constexpr bool operator==(const Color&, const Color&) = default;
  friend constexpr Color operator*(const Color& x, const Color& y) {
    return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
  }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kTransparent{0, 0, 0, 0};

}  // namespace kivo
