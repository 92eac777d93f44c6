/*
 * Registers the tutorial screen under its route with the client's navigator.
 */
#include "game/screens/ingame/screens.h"

#include "game/client/client.h"
#include "game/screens/ingame/tutorial_screen.h"

namespace rozu {

void addIngameScreens(Client& client) { client.navigator.addScreen<routes::Tutorial, TutorialScreen>(client); }

}  // namespace rozu
