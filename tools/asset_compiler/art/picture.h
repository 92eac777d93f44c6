#pragma once

#include <string>
#include <vector>

#include "source/source_error.h"

namespace assets {

/// Pixels to a stage pixel. The game reads it from the PNG, so every size stays in stage pixels and art stays sharp in
/// a large window.
inline constexpr int kDefaultDensity = 2;

/// A drawing ready to render: plain SVG that refers to nothing outside itself.
struct Picture {
  int width = 0;
  int height = 0;
  std::string svg;
  Place place;
  int density = kDefaultDensity;
};

/// The pictures that make up one PNG.
struct Atlas {
  struct Cell {
    int x = 0;
    int y = 0;
    Picture picture;
  };

  /// One picture alone.
  [[nodiscard]] static Atlas of(const Picture& picture);

  /// Packs the pictures on shelves, apart enough not to bleed when filtered. The cells keep the pictures' order.
  [[nodiscard]] static Atlas pack(const std::vector<Picture>& pictures);

  /// The highest that any picture asks for, or 1 if the texture would be too large.
  [[nodiscard]] int density() const;

  int width = 0;
  int height = 0;
  std::vector<Cell> cells;
};

/// The widest and tallest texture that we count on a graphics driver to take.
inline constexpr int kLargestTexture = 4096;

}  // namespace assets
