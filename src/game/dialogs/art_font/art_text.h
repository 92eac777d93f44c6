#pragma once

#include <optional>
#include <string_view>

#include "engine/host/node.h"
#include "game/dialogs/art_font/glyph_row.h"

namespace rozu {

struct ArtTextOptions {
  /// In place of the lettering's own.
  std::optional<double> advance{};
  /// The node is given this scale, or 1.
  std::optional<double> scale{};
};

/// Writes numbers and titles on a layout's nodes in the art fonts. Each call replaces the art text that the node showed
/// before, and answers the new row. The row is shifted within the node, which stays where it is.
///
/// `_L` rows start at the node. `_R` rows move 16 to the left for each character after the first. The others are
/// centred; at a fixed advance that means half an advance to the left of the node.
class ArtText {
 public:
  using Node = kivo::Node;
  using Options = ArtTextOptions;

  /// `printColorNumbers` logs the frames of the coloured numbers.
  explicit ArtText(kivo::Engine& engine, bool printColorNumbers = false);

  // The endless mode's score, its smaller white twin, and its combo count

  Node setArGTText_L(const Node& node, std::string_view text, Options options = {}) const;
  Node setArGTText_R(const Node& node, std::string_view text, Options options = {}) const;
  Node setArGTText_MO(const Node& node, std::string_view text, Options options = {}) const;
  Node setArGTText_wL(const Node& node, std::string_view text, Options options = {}) const;
  Node setArGTText_wR(const Node& node, std::string_view text, Options options = {}) const;
  Node setArGTText_wMO(const Node& node, std::string_view text, Options options = {}) const;
  Node setArGTText_combo_L(const Node& node, std::string_view text, Options options = {}) const;
  Node setArGTText_combo_R(const Node& node, std::string_view text, Options options = {}) const;
  Node setArGTText_combo(const Node& node, std::string_view text, Options options = {}) const {
    return setArGTText_combo_R(node, text, options);
  }

  // The numbers of lessons and of the tutorial's steps, the tutorial's titles, and those of dialogs

  Node setArGTText_schoolnum(const Node& node, std::string_view text, Options options = {}) const;
  Node setArGTText_guidenum(const Node& node, std::string_view text, Options options = {}) const;
  Node setArGTText_guide(const Node& node, std::string_view text, Options options = {}) const;
  Node setArGTText_title(const Node& node, std::string_view text, Options options = {}) const;

  /// Money, centred and then moved left by an advance for each character after the first. An `advance` also holds for
  /// later calls. These two leave the node's scale alone.
  Node setNumText(const Node& node, std::string_view text, std::optional<double> advance = std::nullopt);
  /// Money, centred.
  Node setNumText_L2R(const Node& node, std::string_view text, std::optional<double> advance = std::nullopt);

  /// Without a scale, these two keep that of the node's last art text.
  Node ColorNumText(const Node& node, std::string_view text, glyphs::NumberColor color, Options options = {}) const;
  /// Ends just left of the node.
  Node ColorNumText_R2L(const Node& node, std::string_view text, glyphs::NumberColor color, Options options = {}) const;

  /// A `WordUtil` in any lettering, leaving the node's scale alone.
  Node setWords(const Node& node, std::string_view text, const GlyphMap& map = glyphs::prizePool()) const;

  /// Removes the node's art text. True if it had one.
  static bool clear(const Node& node);

 private:
  enum class Align { Left, Right, Centre, End };

  Node setArtFont(const Node& node, std::string_view text, const GlyphMap& map, Align align, Options options) const;

  kivo::Engine& engine_;
  double moneyAdvance_ = glyphs::money().width;
};

}  // namespace rozu
