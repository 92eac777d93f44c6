#include "engine/host/render/glyph_cache.h"

#include <algorithm>
#include <cmath>

#include "engine/host/render/batcher.h"

namespace kivo {
namespace {

constexpr int kAtlasSide = 1024;
/// Colour glyphs are few, emoji in names, and take four bytes a texel.
constexpr int kColourAtlasSide = 512;
/// The clear border that smooths a turned glyph's edge and keeps its neighbours out.
constexpr int kBorder = 1;
constexpr double kQuarters = 4;
/// In pixels. Larger glyphs are stretched from this size, and smaller ones are not drawn.
constexpr double kLargestEm = 256;
constexpr double kSmallestEm = 1;

int inQuarters(double pixels) { return static_cast<int>(std::lround(pixels * kQuarters)); }

}  // namespace

std::optional<GlyphCache::Placement> GlyphCache::place(const FontFacePtr& face, GlyphId glyph,
                                                       const Transform& emToFrame, Batcher& queued) {
  const Size em{std::min(emToFrame.xAxis.length(), kLargestEm), std::min(emToFrame.yAxis.length(), kLargestEm)};
  if (!(em.width >= kSmallestEm && em.height >= kSmallestEm)) return std::nullopt;

  Key key{face, glyph, inQuarters(em.width), inQuarters(em.height), 0};
  Transform toFrame = emToFrame * Transform::placing({}, {1 / em.width, 1 / em.height});
  if (emToFrame.xAxis == Vec2{em.width, 0} && emToFrame.yAxis == Vec2{0, em.height}) {
    // Upright text lands pixel on pixel, with what is left of the pen's x built into the bitmap.
    const double x = std::round(emToFrame.origin.x * kQuarters) / kQuarters;
    toFrame = {.origin = {std::floor(x), std::round(emToFrame.origin.y)}};
    key.shift = inQuarters(x - std::floor(x));
  }

  auto known = entries_.find(key);
  if (known == entries_.end()) {
    const Entry entry = rasterise(key, queued);
    known = entries_.emplace(key, entry).first;
  }
  if (known->second.source.width == 0) return std::nullopt;
  return Placement{known->second.atlas, known->second.source, known->second.target, toFrame};
}

GlyphCache::Entry GlyphCache::rasterise(const Key& key, Batcher& queued) {
  const Glyph glyph =
      key.face->rasterise(key.glyph, {key.emWidth / kQuarters, key.emHeight / kQuarters}, key.shift / kQuarters);
  Atlas& atlas = glyph.colour ? colours_ : coverage_;
  atlas.oldestFirst.push_back({key, atlas.lapTop + atlas.rowTop});
  if (glyph.bitmap.empty()) return {};
  // The border is doubled, as filtering at the edge of the box reads half a texel beyond it.
  Bitmap cell(glyph.bitmap.width() + 4 * kBorder, glyph.bitmap.height() + 4 * kBorder);
  cell.paste(glyph.bitmap, 2 * kBorder, 2 * kBorder);

  const int side = glyph.colour ? kColourAtlasSide : kAtlasSide;
  if (!atlas.texture)
    atlas.texture = std::make_shared<DynamicTexture>(side, side, glyph.colour ? Texels::Colour : Texels::Coverage);
  if (atlas.rowUsed + cell.width() > side) {
    atlas.rowTop += atlas.rowHeight;
    atlas.rowHeight = atlas.rowUsed = 0;
  }
  if (atlas.rowTop + cell.height() > side) {
    atlas.lapTop += side;
    atlas.rowTop = atlas.rowHeight = atlas.rowUsed = 0;
  }
  atlas.oldestFirst.back().top = atlas.lapTop + atlas.rowTop;
  evictAbove(atlas, atlas.lapTop - side + atlas.rowTop + cell.height(), queued);
  atlas.texture->write(atlas.rowUsed, atlas.rowTop, cell);

  const Box ink = Box::anchored(glyph.bitmap.size(), anchor::kTopLeft);
  const Vec2 inAtlas{atlas.rowUsed + 2.0 * kBorder, atlas.rowTop + 2.0 * kBorder};
  atlas.rowUsed += cell.width();
  atlas.rowHeight = std::max(atlas.rowHeight, cell.height());
  return {ink.moved(inAtlas).inset(-kBorder), ink.moved(glyph.offset).inset(-kBorder), atlas.texture.get()};
}

void GlyphCache::evictAbove(Atlas& atlas, long long line, Batcher& queued) {
  const auto due = [&] { return !atlas.oldestFirst.empty() && atlas.oldestFirst.front().top < line; };
  if (due()) queued.flush();  // Glyphs of this very frame may be waiting to be drawn from those rows.
  for (; due(); atlas.oldestFirst.pop_front()) entries_.erase(atlas.oldestFirst.front().key);
}

}  // namespace kivo
