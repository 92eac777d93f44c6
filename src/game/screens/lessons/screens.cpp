#include "game/screens/lessons/screens.h"

#include "game/client/client.h"

namespace rozu {

void addLessonScreens([[maybe_unused]] Client& client) {}

}  // namespace rozu
