#include "game/screens/clubs/screens.h"

#include "game/client/client.h"

namespace rozu {

void addClubScreens([[maybe_unused]] Client& client) {}

}  // namespace rozu
