/*
 * Registers which class the navigator makes for each route of the endless mode; a route has to be
 * entered here before it is loaded. The week popup is added as an overlay, the others as screens.
 */
#include "game/screens/endless/screens.h"

#include "game/client/client.h"
#include "game/screens/endless/lobby/endless_lobby.h"
#include "game/screens/endless/lobby/week_popup.h"
#include "game/screens/endless/rank_up_screen.h"
#include "game/screens/endless/run/endless_screen.h"

namespace rozu {

void addEndlessScreens(Client& client) {
  client.navigator.addScreen<routes::EndlessLobby, EndlessLobby>(client);
  client.navigator.addScreen<routes::EndlessRun, EndlessScreen>(client);
  client.navigator.addScreen<routes::RankUp, RankUpScreen>(client);
  client.navigator.addOverlay<routes::EndlessWeek, WeekPopup>(client);
}

}  // namespace rozu
