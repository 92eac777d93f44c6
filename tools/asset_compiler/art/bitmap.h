#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assets {

struct Pixel {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  uint8_t alpha = 0;
};

/// Rows from the top, with straight alpha.
struct Bitmap {
  Bitmap(int columns, int rows) : width(columns), height(rows), pixels(indexOf(0, rows)) {}

  [[nodiscard]] size_t indexOf(int x, int y) const {
    return static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
  }
  [[nodiscard]] bool holds(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  [[nodiscard]] Pixel& at(int x, int y) { return pixels[indexOf(x, y)]; }

  int width;
  int height;
  std::vector<Pixel> pixels;
};

/// The file states `density` as its resolution, counting 72 dots an inch as 1.
[[nodiscard]] std::string encodePng(const Bitmap& bitmap, int density);

}  // namespace assets
