/*
 * Puts art lettering on layout nodes: the public setters choose a glyph map and an alignment, and
 * `setArtFont` or `setWords` replaces the node's old row with a new child. Alignment shifts that
 * child, so the node stays the anchor for the next text. The one thing remembered between calls is
 * `moneyAdvance_`.
 */
#include "game/dialogs/art_font/art_text.h"

#include "base/log.h"
#include "base/utf8.h"

namespace rozu {
namespace {

using glyphs::NumberColor;
using kivo::Node;

constexpr double kRightAlignedStep = 16;

// Counts bytes, which are characters for the ASCII signs of these fonts: "7" gives 0 and "123"
// gives 2. The cast comes before the subtraction, so an empty text gives -1 and not a wrapped,
// huge number.
double charactersAfterFirst(std::string_view text) { return static_cast<double>(text.size()) - 1; }

/// `distance` is in the units of the node's parent, so a row that swells does so from the same left end.
Node shiftLeft(const Node& row, double distance) {
  // The row's x is scaled by its parent, so the distance is divided by that scale: 32 under a
  // scale of 2 becomes -16. A parent scaled to 0 would make this a division by zero.
  const double scale = row.parent().scale().x;
  return row.setX(scale == 0 ? 0 : -distance / scale);
}

ArtTextOptions keepingScale(const Node& node, ArtTextOptions options) {
  // `setArtFont` falls back to a scale of 1, which would make a swollen number snap back at each
  // new value. `clear` tells whether the node had art text; if it had none, its scale is not kept.
  // Clearing removes children and leaves the node's own scale to be read here.
  if (ArtText::clear(node) && !options.scale) options.scale = node.scale().x;
  return options;
}

}  // namespace

ArtText::ArtText(kivo::Engine& engine, bool printColorNumbers) : engine_(engine) {
  if (!printColorNumbers) return;
  for (const auto color :
       {NumberColor::Red, NumberColor::Green, NumberColor::Yellow, NumberColor::Star, NumberColor::Money}) {
    for (const auto& [character, frame] : glyphs::font_colornum1(color).frames) {
      base::log("{} {}", base::utf8::encode(character), frame);
    }
  }
}

bool ArtText::clear(const Node& node) {
  bool found = false;
  for (const Node& child : node.children()) {
    // Children that are not glyph rows belong to the layout and stay.
    if (!child.presentation<GlyphRow>()) continue;
    child.remove();
    found = true;
  }
  return found;
}

Node ArtText::setArtFont(const Node& node, std::string_view text, const GlyphMap& map, Align align,
                         Options options) const {
  clear(node);
  // Must come before the shift, because `shiftLeft` divides by this scale.
  node.setScale(options.scale.value_or(1));
  auto row = node.add<ArtFont>(engine_, text, map, options.advance);
  switch (align) {
    case Align::Right:
      // A fixed step whatever the font's advance: "1234" moves 48 to the left. The two cases below
      // use the measured width of the row instead.
      return shiftLeft(row, charactersAfterFirst(text) * kRightAlignedStep);
    case Align::Centre:
      return shiftLeft(row, row->size().width / 2);
    case Align::End:
      return shiftLeft(row, row->size().width);
    case Align::Left:
      break;
  }
  return row;
}

Node ArtText::setWords(const Node& node, std::string_view text, const GlyphMap& map) const {
  clear(node);
  return node.add<WordUtil>(engine_, text, map);
}

Node ArtText::setArGTText_L(const Node& node, std::string_view text, Options options) const {
  return setArtFont(node, text, glyphs::font_challenge(), Align::Left, options);
}

Node ArtText::setArGTText_R(const Node& node, std::string_view text, Options options) const {
  return setArtFont(node, text, glyphs::font_challenge(), Align::Right, options);
}

Node ArtText::setArGTText_MO(const Node& node, std::string_view text, Options options) const {
  return setArtFont(node, text, glyphs::font_challenge(), Align::Centre, options);
}

Node ArtText::setArGTText_wL(const Node& node, std::string_view text, Options options) const {
  return setArtFont(node, text, glyphs::font_challengeWhite(), Align::Left, options);
}

Node ArtText::setArGTText_wR(const Node& node, std::string_view text, Options options) const {
  return setArtFont(node, text, glyphs::font_challengeWhite(), Align::Right, options);
}

Node ArtText::setArGTText_wMO(const Node& node, std::string_view text, Options options) const {
  return setArtFont(node, text, glyphs::font_challengeWhite(), Align::Centre, options);
}

Node ArtText::setArGTText_combo_L(const Node& node, std::string_view text, Options options) const {
  return setArtFont(node, text, glyphs::font_combo(), Align::Left, options);
}

Node ArtText::setArGTText_combo_R(const Node& node, std::string_view text, Options options) const {
  return setArtFont(node, text, glyphs::font_combo(), Align::Right, options);
}

Node ArtText::setArGTText_schoolnum(const Node& node, std::string_view text, Options options) const {
  return setArtFont(node, text, glyphs::font_shool_level(), Align::Centre, options);
}

Node ArtText::setArGTText_guidenum(const Node& node, std::string_view text, Options options) const {
  return setArtFont(node, text, glyphs::font_newbienum(), Align::Centre, options);
}

Node ArtText::setArGTText_guide(const Node& node, std::string_view text, Options options) const {
  return setArtFont(node, text, glyphs::font_achivement_title(), Align::Centre, options);
}

Node ArtText::setArGTText_title(const Node& node, std::string_view text, Options options) const {
  // `setWords` leaves the scale alone, so it is set here, as `setArtFont` does for the other
  // fonts.
  return setWords(node.setScale(options.scale.value_or(1)), text, glyphs::dialogTitle());
}

Node ArtText::setNumText(const Node& node, std::string_view text, std::optional<double> advance) {
  // Must run before the shift, since it stores a new advance in `moneyAdvance_`. At the initial
  // 18, "2500" moves 54 to the left.
  const Node row = setNumText_L2R(node, text, advance);
  return shiftLeft(row, charactersAfterFirst(text) * moneyAdvance_);
}

Node ArtText::setNumText_L2R(const Node& node, std::string_view text, std::optional<double> advance) {
  // Kept for the shift in `setNumText`, also in later calls that give no advance.
  moneyAdvance_ = advance.value_or(moneyAdvance_);
  return setWords(node, text, glyphs::money());
}

Node ArtText::ColorNumText(const Node& node, std::string_view text, NumberColor color, Options options) const {
  // `keepingScale` already clears the old row, so the `clear` inside `setArtFont` finds nothing
  // more to remove.
  return setArtFont(node, text, glyphs::font_colornum1(color), Align::Centre, keepingScale(node, options));
}

Node ArtText::ColorNumText_R2L(const Node& node, std::string_view text, NumberColor color, Options options) const {
  return setArtFont(node, text, glyphs::font_colornum1(color), Align::End, keepingScale(node, options));
}

}  // namespace rozu
