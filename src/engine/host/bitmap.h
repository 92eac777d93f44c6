#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/geometry.h"

namespace kivo {

/// Red, green and blue are multiplied by the alpha.
struct Pixel {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  friend constexpr bool operator==(Pixel, Pixel) = default;
};

/// A picture in memory, top row first.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {});

  /// Reads a PNG, JPEG or BMP file's bytes. Safe on any thread.
  [[nodiscard]] static std::optional<Bitmap> decode(std::string_view bytes);
  /// The bytes of a PNG file.
  [[nodiscard]] std::string encodePng() const;

  [[nodiscard]] int width() const { return width_; }
  [[nodiscard]] int height() const { return height_; }
  [[nodiscard]] Size size() const { return {static_cast<double>(width_), static_cast<double>(height_)}; }
  [[nodiscard]] bool empty() const { return pixels_.empty(); }
  [[nodiscard]] Pixel& at(int x, int y) { return pixels_[indexOf(x, y)]; }
  [[nodiscard]] const Pixel& at(int x, int y) const { return pixels_[indexOf(x, y)]; }
  [[nodiscard]] bool opaque() const;
  /// The next level of a mipmap: half as wide and high, rounded down but at least one, each pixel the mean of those
  /// that it covers.
  [[nodiscard]] Bitmap halved() const;

  /// Overwrites the pixels from (x, y) on with `patch`, as far as they exist.
  void paste(const Bitmap& patch, int x, int y);

  friend bool operator==(const Bitmap&, const Bitmap&) = default;

 private:
  [[nodiscard]] std::size_t indexOf(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
  }

  int width_ = 0;
  int height_ = 0;
  std::vector<Pixel> pixels_;
};

}  // namespace kivo
