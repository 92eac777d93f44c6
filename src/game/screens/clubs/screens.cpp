#include "game/screens/clubs/screens.h"

#include "game/client/client.h"
#include "game/screens/clubs/match/match_screen.h"

namespace rozu {

void addClubScreens(Client& client) { client.navigator.addScreen<routes::ClubMatch, MatchScreen>(client); }

}  // namespace rozu
