#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/host/presentation.h"
#include "engine/host/sprite_sheet.h"
#include "game/dialogs/art_font/glyph_map.h"

namespace kivo {
class Engine;
}

namespace rozu {

/// A short text in pre-drawn lettering, one frame of a sheet for each character. A small letter that the map lacks is
/// drawn as its capital, and any other character that it lacks is left out.
class GlyphRow : public kivo::Presentation {
 public:
  /// The number of glyphs.
  [[nodiscard]] std::size_t len() const { return glyphs_.size(); }
  /// Where a glyph's centre lies, from the node's origin.
  [[nodiscard]] double centreOf(std::size_t glyph) const { return bounds().x + glyphs_.at(glyph).centre; }

  void draw(kivo::Canvas& canvas) override;
  [[nodiscard]] kivo::Size size() const override { return size_; }
  [[nodiscard]] std::string plainText() const override { return text_; }

 protected:
  /// Without an `advance` each glyph takes its own width.
  GlyphRow(kivo::Engine& engine, std::string_view text, const GlyphMap& map, std::optional<double> advance);

 private:
  struct Glyph {
    kivo::SpriteFrame frame;
    /// From the row's left end.
    double centre = 0;
  };

  kivo::TexturePtr texture_;
  std::vector<Glyph> glyphs_;
  kivo::Size size_;
  std::string text_;
};

/// A row that runs right from its node: `node.add<ArtFont>(engine, "250", glyphs::font_combo())`. At a fixed advance
/// the first glyph's centre is on the origin, and with a map that has widths its left edge is.
class ArtFont final : public GlyphRow {
 public:
  /// `advance` takes the place of the map's.
  ArtFont(kivo::Engine& engine, std::string_view text, const GlyphMap& map = glyphs::prizePool(),
          std::optional<double> advance = std::nullopt);
};

/// A row that is centred on its node, each glyph taking its own width: `node.add<WordUtil>(engine, "1,000")`.
class WordUtil final : public GlyphRow {
 public:
  WordUtil(kivo::Engine& engine, std::string_view text, const GlyphMap& map = glyphs::prizePool())
      : GlyphRow(engine, text, map, std::nullopt) {}

  [[nodiscard]] double artStrWidth() const { return size().width; }
};

}  // namespace rozu
