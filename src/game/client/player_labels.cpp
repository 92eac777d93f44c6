/*
 * Writes a player's avatar, level and name into the nodes of a layout. showPlayer does all three
 * from one record, and the other two functions serve callers that need only a name or a level.
 */
#include "game/client/player_labels.h"

#include "game/client/client.h"
#include "game/dialogs/faces.h"
#include "game/dialogs/nickname.h"
#include "game/shell/locale.h"

namespace rozu {

void writePlayerName(kivo::Engine& engine, const kivo::Node& node, const std::string& name, double width,
                     kivo::TextAnchor anchor, double size) {
  // The nickname is added as a new child, so without this an earlier name would stay beneath it.
  node.removeChildren();
  newNickname(engine, node, name, anchor).fit(size, width);
}

void writePlayerLevel(const kivo::Layout& layout, std::string_view node, int level, std::string_view style,
                      double width) {
  // The fit comes after the write, as it depends on the width of the new digits.
  layout.write(node, std::to_string(level), style).fit(width);
}

void showPlayer(Client& client, const base::Agent& agent, const kivo::Layout& layout, const PlayerLabels& labels,
                const protocol::PlayerRecord& player) {
  client.faces.newFace(agent, layout.node(labels.face), player);
  writePlayerLevel(layout, labels.level, player.level, labels.levelStyle, labels.levelWidth);
  writePlayerName(client.engine, layout.node(labels.name), client.locale.toNickname(player), labels.nameWidth,
                  labels.anchor, labels.nameSize);
}

}  // namespace rozu
