#include "game/screens/endless/screens.h"

#include "game/client/client.h"

namespace rozu {

void addEndlessScreens([[maybe_unused]] Client& client) {}

}  // namespace rozu
