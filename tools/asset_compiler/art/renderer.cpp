#include "art/renderer.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include <librsvg/rsvg.h>

#include "art/bitmap.h"

namespace assets {
namespace {

/// Cairo's pixels are premultiplied ARGB words.
Pixel straightened(uint32_t word) {
  const uint32_t alpha = word >> 24;
  if (alpha == 0) return {};
  const auto channel = [&](int shift) {
    return static_cast<uint8_t>(std::min(255U, (((word >> shift) & 0xff) * 255 + alpha / 2) / alpha));
  };
  return {channel(16), channel(8), channel(0), static_cast<uint8_t>(alpha)};
}

Bitmap render(const Picture& picture, int density) {
  Bitmap bitmap(picture.width * density, picture.height * density);
  std::vector<uint32_t> words(bitmap.pixels.size());
  const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
      cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(words.data()), CAIRO_FORMAT_ARGB32,
                                          bitmap.width, bitmap.height, bitmap.width * 4),
      cairo_surface_destroy);
  const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()), cairo_destroy);
  cairo_scale(cairo.get(), density, density);

  GError* error = nullptr;
  const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
      rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(picture.svg.data()), picture.svg.size(), &error),
      g_object_unref);
  const RsvgRectangle viewport{0, 0, static_cast<double>(picture.width), static_cast<double>(picture.height)};
  if (!handle || rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &error) == FALSE) {
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    throw SourceError(picture.place, owned->message);
  }
  cairo_surface_flush(surface.get());

  std::ranges::transform(words, bitmap.pixels.begin(), straightened);
  return bitmap;
}

/// Filtering mixes in the colour of clear pixels too, and black ones would draw a dark rim around everything.
void bleedColours(Bitmap& bitmap) {
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      if (bitmap.at(x, y).alpha != 0) continue;
      Pixel strongest;
      for (int ny = y - 1; ny <= y + 1; ++ny) {
        for (int nx = x - 1; nx <= x + 1; ++nx) {
          if (bitmap.holds(nx, ny) && bitmap.at(nx, ny).alpha > strongest.alpha) strongest = bitmap.at(nx, ny);
        }
      }
      bitmap.at(x, y) = {strongest.red, strongest.green, strongest.blue, 0};
    }
  }
}

/// Repeats the edge one pixel outward where there is room, so that a stretched frame does not fade at its border.
void paste(Bitmap& frame, Bitmap& sheet, int left, int top) {
  for (int y = -1; y <= frame.height; ++y) {
    for (int x = -1; x <= frame.width; ++x) {
      if (!sheet.holds(left + x, top + y)) continue;
      sheet.at(left + x, top + y) = frame.at(std::clamp(x, 0, frame.width - 1), std::clamp(y, 0, frame.height - 1));
    }
  }
}

}  // namespace

std::string renderPng(const Atlas& atlas) {
  const int density = atlas.density();
  Bitmap sheet(atlas.width * density, atlas.height * density);
  for (const Atlas::Cell& cell : atlas.cells) {
    Bitmap frame = render(cell.picture, density);
    bleedColours(frame);
    paste(frame, sheet, cell.x * density, cell.y * density);
  }
  return encodePng(sheet, density);
}

// Raise the number after any change to this file that changes pixels: it is what retires cached pictures.
std::string rendererVersion() { return "1 " LIBRSVG_VERSION; }

}  // namespace assets
