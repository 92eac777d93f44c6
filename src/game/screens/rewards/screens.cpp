#include "game/screens/rewards/screens.h"

#include "game/client/client.h"

namespace rozu {

void addRewardScreens([[maybe_unused]] Client& client) {}

}  // namespace rozu
