#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/layout/layout.h"

namespace protocol {
struct PlayerRecord;
}

// The band over the table of a club match: the two players, with the prize between them.
namespace rozu {

struct Client;
struct ClubMatchData;
struct ScreenMode;

/// "5K" for whole thousands, and plain digits for anything else.
[[nodiscard]] std::string prizeText(std::int64_t chips);

/// The name, face and level on one side: 0 is this player's.
void showPlayer(Client& client, const base::Agent& agent, const kivo::Layout& layout, int side,
                const protocol::PlayerRecord& player);

/// Both players and the prize.
void fillScoreboard(Client& client, const base::Agent& agent, const kivo::Layout& layout, const ClubMatchData& match);

/// Dims the player who waits.
void showShooter(const kivo::Layout& layout, int player);

/// The seven places for balls under one side's name, the nearest to the face first.
[[nodiscard]] std::vector<kivo::Node> rackSlots(const kivo::Layout& layout, int side);

/// Shows the live balls of `group` there, or the 8 when none is left, and returns what it shows.
std::vector<int> fillRack(const std::vector<kivo::Node>& slots, int group, const std::function<bool(int)>& isLive);

/// Spreads the band over a wide view. In a tall one the table goes to the bottom edge and the band to the top.
void fitMatchLayout(const kivo::Layout& layout, const ScreenMode& mode);

}  // namespace rozu
