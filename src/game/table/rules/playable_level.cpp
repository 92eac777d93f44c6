/*
 * Shows the player a tip when a level could not be read, and leaves it to the caller what happens
 * next.
 */
#include "game/table/rules/playable_level.h"

#include "game/client/client.h"
#include "game/dialogs/tips.h"

namespace rozu {

bool isPlayable(Client& client, const std::optional<LevelTable>& level) {
  if (!level) tellUnplayable(client);
  return level.has_value();
}

void tellUnplayable(Client& client) { client.tips.show(TipId::LevelUnreadable); }

}  // namespace rozu
