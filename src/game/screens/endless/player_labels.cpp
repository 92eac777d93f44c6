/*
 * Writes a player's name and level as text fitted to a given width.
 */
#include "game/screens/endless/player_labels.h"

#include "game/dialogs/nickname.h"

namespace rozu {
namespace {

constexpr double kNameSize = 24;
constexpr double kLevelWidth = 20;

}  // namespace

void writePlayerName(kivo::Engine& engine, const kivo::Node& node, const std::string& name, double width,
                     kivo::TextAnchor anchor) {
  // The name is added as a child, so without this a second call would leave the old one beneath
  // the new.
  node.removeChildren();
  newNickname(engine, node, name, anchor).fit(kNameSize, width);
}

void writePlayerLevel(const kivo::Layout& layout, std::string_view node, int level) {
  layout.write(node, std::to_string(level), "mid18brown").fit(kLevelWidth);
}

}  // namespace rozu
