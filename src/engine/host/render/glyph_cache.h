#pragma once

#include <compare>
#include <deque>
#include <map>
#include <memory>
#include <optional>

#include "engine/host/font_face.h"
#include "engine/host/texture.h"

namespace kivo {

class Batcher;

/// Glyphs rasterised for the very pixels that they cover, packed in rows on one atlas. A full atlas is first in,
/// first out: the row filled longest ago makes room, however often its glyphs are drawn.
class GlyphCache {
 public:
  struct Placement {
    Texture* atlas = nullptr;
    Box source;
    Box target;
    /// From the coordinates of `target`.
    Transform toFrame;
  };

  /// `emToFrame` takes the glyph's em square, with the pen at its origin, to frame pixels. Absent when there is nothing
  /// to see. Flushes `queued` before it reuses the atlas.
  [[nodiscard]] std::optional<Placement> place(const FontFacePtr& face, char32_t codePoint, const Transform& emToFrame,
                                               Batcher& queued);

 private:
  /// The em and the pen's shift are in quarters of a pixel.
  struct Key {
    FontFacePtr face;
    char32_t codePoint;
    int emWidth;
    int emHeight;
    int shift;

    friend auto operator<=>(const Key&, const Key&) = default;
  };
  struct Entry {
    Box source;
    Box target;
  };

  /// A glyph's row, counted in pixels from the first lap's top as if each lap lay under the one before.
  struct Tenancy {
    Key key;
    long long top;
  };

  [[nodiscard]] Entry rasterise(const Key& key, Batcher& queued);
  void evictAbove(long long line, Batcher& queued);

  std::shared_ptr<DynamicTexture> atlas_;
  std::map<Key, Entry> entries_;
  std::deque<Tenancy> oldestFirst_;
  long long lapTop_ = 0;
  int rowTop_ = 0;
  int rowHeight_ = 0;
  int rowUsed_ = 0;
};

}  // namespace kivo
