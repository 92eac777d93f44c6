#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/host/font_face.h"

namespace kivo {

/// A glyph of a cluster, placed from the cluster's pen: x to the right, y down.
struct PlacedGlyph {
  FontFacePtr face;
  GlyphId glyph;
  Vec2 offset;
};

/// The least of a text that is laid out whole: one character, or those that shaping joined into one look.
struct Cluster {
  /// Where its first character is in the text, and that character.
  std::size_t start = 0;
  char32_t first = 0;
  double advance = 0;
  /// Even from left to right, odd from right to left, as the bidirectional algorithm sets it.
  std::uint8_t level = 0;
  /// From left to right. None for a character set as the face's own, which is drawn by `first` in the face that it
  /// was shaped for, so that a text of those costs no more than it did.
  std::vector<PlacedGlyph> glyphs;
};

/// Calls `draw(face, glyph, offset)` for each glyph of `cluster`, shaped for `face`.
template <typename Draw>
void forEachGlyph(const Cluster& cluster, const FontFacePtr& face, Draw draw) {
  if (cluster.glyphs.empty()) return draw(face, GlyphId(cluster.first), Vec2{});
  for (const PlacedGlyph& glyph : cluster.glyphs) draw(glyph.face, glyph.glyph, glyph.offset);
}

/// Sets `text` in `face`, the faces that stand in for it and those that the system has, in the text's order, with a
/// cluster for each line feed too. Scripts that join or reorder their letters are shaped, and each line is given its
/// directions by the bidirectional algorithm. Characters of the face and its fallbacks that need no shaping, in a
/// run from left to right, are set one by one as the face's own, with its kerning when `kerned`: a text of those
/// alone looks as it always has, and costs no more.
[[nodiscard]] std::vector<Cluster> shape(const FontFacePtr& face, std::u32string_view text, Size em, bool kerned);

/// Puts one line of clusters, in the text's order, in the order that they are seen from left to right. `levelOf`
/// gives an item's level.
template <typename Item, typename LevelOf>
void reorderLine(std::vector<Item>& line, LevelOf levelOf) {
  std::uint8_t highest = 0;
  std::uint8_t lowestOdd = 255;
  for (const Item& item : line) {
    const std::uint8_t level = levelOf(item);
    highest = std::max(highest, level);
    if (level % 2 == 1) lowestOdd = std::min(lowestOdd, level);
  }
  for (int level = highest; level >= lowestOdd && level > 0; --level) {
    for (auto run = line.begin(); run != line.end();) {
      if (levelOf(*run) < level) {
        ++run;
        continue;
      }
      auto end = std::find_if(run, line.end(), [&](const Item& item) { return levelOf(item) < level; });
      std::reverse(run, end);
      run = end;
    }
  }
}

}  // namespace kivo
