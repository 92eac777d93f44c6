/*
 * Ties each lobby route type to the class that shows it, so that the navigator can open it:
 * LobbyScreen as a full screen, the other four as overlays, each registered with the same client.
 */
#include "game/screens/lobby/screens.h"

#include "game/client/client.h"
#include "game/screens/lobby/lobby_screen.h"
#include "game/screens/lobby/milestone_popup.h"
#include "game/screens/lobby/notice_popup.h"
#include "game/screens/lobby/options_overlay.h"
#include "game/screens/lobby/tutor_dialog.h"

namespace rozu {

void addLobbyScreens(Client& client) {
  client.navigator.addScreen<routes::Lobby, LobbyScreen>(client);
  client.navigator.addOverlay<routes::Options, OptionsOverlay>(client);
  client.navigator.addOverlay<routes::Tutor, TutorDialog>(client);
  client.navigator.addOverlay<routes::Milestone, MilestonePopup>(client);
  client.navigator.addOverlay<routes::FirstNews, NoticePopup>(client);
}

}  // namespace rozu
