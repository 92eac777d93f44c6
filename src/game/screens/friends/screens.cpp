#include "game/screens/friends/screens.h"

#include "game/client/client.h"

namespace rozu {

void addFriendScreens([[maybe_unused]] Client& client) {}

}  // namespace rozu
