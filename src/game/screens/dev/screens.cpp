#include "game/screens/dev/screens.h"

#include "game/client/client.h"

namespace rozu {

void addDeveloperScreens([[maybe_unused]] Client& client) {}

}  // namespace rozu
