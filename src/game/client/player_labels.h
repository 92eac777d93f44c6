#pragma once

#include <string>
#include <string_view>

#include "base/agent.h"
#include "engine/framework/text/free_text.h"
#include "engine/ui/layout/layout.h"
#include "protocol/player_record.h"

// The writing on a player's card, seat or ranking row. Each replaces what the node showed.
namespace rozu {

struct Client;

/// A name from `Locale::toNickname`, shrunk to fit `width`.
void writePlayerName(kivo::Engine& engine, const kivo::Node& node, const std::string& name, double width,
                     kivo::TextAnchor anchor = kivo::TextAnchor::Left, double size = 24);

/// On the star beside an avatar.
void writePlayerLevel(const kivo::Layout& layout, std::string_view node, int level,
                      std::string_view style = "mid18brown", double width = 20);

/// Where a player's avatar, level and name go in a layout, and the room of the last two.
struct PlayerLabels {
  std::string face;
  std::string level;
  std::string name;
  double nameWidth;
  kivo::TextAnchor anchor = kivo::TextAnchor::Left;
  double nameSize = 24;
  std::string_view levelStyle = "mid18brown";
  double levelWidth = 20;
};

/// The avatar, which lasts as long as `agent`, the level and the name.
void showPlayer(Client& client, const base::Agent& agent, const kivo::Layout& layout, const PlayerLabels& labels,
                const protocol::PlayerRecord& player);

}  // namespace rozu
