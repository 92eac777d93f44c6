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

/// Glyphs rasterised for the very pixels that they cover, packed in rows on an atlas of coverage, or of colours for
/// colour glyphs such as emoji. A full atlas is first in, first out: the row filled longest ago makes room, however
/// often its glyphs are drawn.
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
  [[nodiscard]] std::optional<Placement> place(const FontFacePtr& face, GlyphId glyph, const Transform& emToFrame,
                                               Batcher& queued);

 private:
  /// The em and the pen's shift are in quarters of a pixel.
  struct Key {
    FontFacePtr face;
    GlyphId glyph;
    int emWidth;
    int emHeight;
    int shift;

    friend auto operator<=>(const Key&, const Key&) = default;
  };
  struct Entry {
    Box source;
    Box target;
    Texture* atlas = nullptr;
  };

  /// A glyph's row, counted in pixels from the first lap's top as if each lap lay under the one before.
  struct Tenancy {
    Key key;
    long long top;
  };

  /// One atlas and the rows packed on it.
  struct Atlas {
    std::shared_ptr<DynamicTexture> texture;
    std::deque<Tenancy> oldestFirst;
    long long lapTop = 0;
    int rowTop = 0;
    int rowHeight = 0;
    int rowUsed = 0;
  };

  [[nodiscard]] Entry rasterise(const Key& key, Batcher& queued);
  void evictAbove(Atlas& atlas, long long line, Batcher& queued);

  Atlas coverage_;
  Atlas colours_;
  std::map<Key, Entry> entries_;
};

}  // namespace kivo
