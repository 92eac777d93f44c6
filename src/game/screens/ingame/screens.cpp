#include "game/screens/ingame/screens.h"

#include "game/client/client.h"

namespace rozu {

void addIngameScreens([[maybe_unused]] Client& client) {}

}  // namespace rozu
