#include "game/screens/lobby/screens.h"

#include "game/client/client.h"

namespace rozu {

void addLobbyScreens([[maybe_unused]] Client& client) {}

}  // namespace rozu
