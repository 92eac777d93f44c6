/*
 * Turns a stored number into a blend factor: 0, 1 and 768 to 776 pass, while others, such as 2,
 * give nothing.
 */
#include "engine/host/effects.h"

namespace kivo {

std::optional<BlendFactor> blendFactorFromNumber(int number) {
  const auto factor = static_cast<BlendFactor>(number);
  const bool known = factor == BlendFactor::Zero || factor == BlendFactor::One ||
                     (factor >= BlendFactor::SrcColor && factor <= BlendFactor::SrcAlphaSaturate);
  return known ? std::optional(factor) : std::nullopt;
}

}  // namespace kivo
