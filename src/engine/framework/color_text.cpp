/*
 * Collects pairs of hexadecimal digits as channels from 0 to 1 and accepts exactly three or four
 * of them.
 */
#include "engine/framework/color_text.h"

#include <charconv>
#include <stdexcept>
#include <string>
#include <vector>

namespace kivo {

std::optional<Color> tryParseColor(std::string_view text) {
  std::vector<double> parts;
  while (text.size() >= 2) {
    unsigned byte = 0;
    // In "#FF8000" the pair "#F" fails, so one character is dropped, and FF, 80, 00 follow.
    const bool isPair = std::from_chars(text.data(), text.data() + 2, byte, 16).ptr == text.data() + 2;
    if (isPair) parts.push_back(byte / 255.0);
    text.remove_prefix(isPair ? 2 : 1);
  }
  if (parts.size() == 3) return Color{parts[0], parts[1], parts[2]};
  // With four pairs the alpha comes first in the text but last in Color.
  if (parts.size() == 4) return Color{parts[1], parts[2], parts[3], parts[0]};
  return std::nullopt;
}

Color parseColor(std::string_view text) {
  const std::optional<Color> color = tryParseColor(text);
  if (!color) throw std::runtime_error(std::string(text) + " is not a color string.");
  return *color;
}

}  // namespace kivo
