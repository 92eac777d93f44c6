/*
 * Turns a string into a row of sheet frames and paints it. The constructor does the measuring:
 * each character that the map knows becomes a frame, a centre and a share of the row's size.
 * `draw` then only adds the row's current bounds to those centres, so moving the node needs no new
 * layout.
 */
#include "game/dialogs/art_font/glyph_row.h"

#include <algorithm>

#include "base/utf8.h"
#include "engine/framework/engine.h"
#include "engine/framework/sheets/animation.h"
#include "engine/host/image.h"

namespace rozu {
namespace {

// A rotated frame is stored on its side, so its sides swap: 30 by 20 in the sheet is drawn 20 wide
// and 30 high.
kivo::Size drawnSize(const kivo::SpriteFrame& frame) {
  const kivo::Size stored = frame.destination.size();
  return frame.rotated ? kivo::Size{stored.height, stored.width} : stored;
}

auto findGlyph(const GlyphMap& map, char32_t character) {
  const bool small = character >= U'a' && character <= U'z';
  return map.frames.find(small && !map.frames.contains(character) ? character - U'a' + U'A' : character);
}

}  // namespace

GlyphRow::GlyphRow(kivo::Engine& engine, std::string_view text, const GlyphMap& map, std::optional<double> advance) {
  const kivo::Animation& sheet = engine.animation(map.sheet);
  texture_ = sheet.sheet()->texture;
  for (const char32_t character : base::utf8::decode(text)) {
    const auto entry = findGlyph(map, character);
    if (entry == map.frames.end()) continue;
    const kivo::SpriteFrame& frame = sheet.frame(entry->second);
    const double room = advance.value_or(drawnSize(frame).width);
    // The centre is taken before the width grows. At an advance of 20, three glyphs have theirs at
    // 10, 30 and 50.
    glyphs_.push_back({frame, size_.width + room / 2});
    size_ = {size_.width + room, std::max(size_.height, drawnSize(frame).height)};
    text_ += base::utf8::encode(entry->first);
  }
}

void GlyphRow::draw(kivo::Canvas& canvas) {
  const kivo::Box row = bounds();
  for (const Glyph& glyph : glyphs_) {
    const kivo::Box target = kivo::Box::anchored(drawnSize(glyph.frame)).moved({row.x + glyph.centre, row.centre().y});
    kivo::drawTexturePart(canvas, *texture_, target, glyph.frame.source, glyph.frame.rotated);
  }
}

ArtFont::ArtFont(kivo::Engine& engine, std::string_view text, const GlyphMap& map, std::optional<double> advance)
    : GlyphRow(engine, text, map, map.haveWidth ? std::nullopt : std::optional(advance.value_or(map.width))) {
  // The anchor is a fraction of the row: three glyphs at 20 make 60, and 0.5 / 3 of that is 10,
  // the first centre. An empty row would divide by zero.
  const double firstCentre = map.haveWidth || len() == 0 ? 0 : 0.5 / static_cast<double>(len());
  setAnchor({kivo::anchor::kLeft.x + firstCentre, 0});
}

}  // namespace rozu
