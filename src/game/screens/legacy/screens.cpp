/*
 * Pairs each legacy route type with the class that serves it, so that the navigator can build the
 * right one when such a route is asked for. The list, the challenge and the pack grid are
 * registered as screens, the two dialog scenes as overlays.
 */
#include "game/screens/legacy/screens.h"

#include "game/client/client.h"
#include "game/screens/legacy/challenge_screen.h"
#include "game/screens/legacy/dialog_scene.h"
#include "game/screens/legacy/list_screen.h"
#include "game/screens/legacy/pack_grid.h"

namespace rozu {

void addLegacyScreens(Client& client) {
  client.navigator.addScreen<routes::ChallengeList, ChallengeListScreen>(client);
  client.navigator.addScreen<routes::StagedChallenge, ChallengeScreen>(client);
  client.navigator.addScreen<routes::ChallengePacks, PackGrid>(client);
  client.navigator.addOverlay<routes::DialogScene, DialogScene>(client);
  client.navigator.addOverlay<routes::NetworkDialogScene, NetworkDialogScene>(client);
}

}  // namespace rozu
