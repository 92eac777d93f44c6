#include "game/screens/lobby/screens.h"

#include "game/client/client.h"
#include "game/screens/lobby/lobby_screen.h"

namespace rozu {

void addLobbyScreens(Client& client) { client.navigator.addScreen<routes::Lobby, LobbyScreen>(client); }

}  // namespace rozu
