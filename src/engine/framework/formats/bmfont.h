#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/host/geometry.h"

namespace kivo {

/// What the layout needs of a BMFont descriptor, in the file's pixels. Kerning pairs are not read.
struct BmFont {
  struct Char {
    Box texels;
    /// From the pen, which stands at the top of the line, to the glyph's top-left corner.
    Vec2 offset;
    double advance = 0;
    int page = 0;
  };

  double lineHeight = 0;
  int pageCount = 1;
  /// File names by page id, relative to the descriptor.
  std::map<int, std::string> pages;
  std::unordered_map<char32_t, Char> chars;
};

/// Reads the text form or the XML form. Throws `std::runtime_error` when a record lacks a field or there is no
/// "common" record.
[[nodiscard]] BmFont parseBmFont(std::string_view descriptor);

}  // namespace kivo
