#include "game/table/rules/playable_level.h"

#include "game/client/client.h"
#include "game/dialogs/tips.h"

namespace rozu {

bool isPlayable(Client& client, const std::optional<LevelTable>& level) {
  if (!level) client.tips.show(TipId::LevelUnreadable);
  return level.has_value();
}

}  // namespace rozu
