/*
 * Ties the club routes for the lobby, the matchmaking, the match and the level-up to their screen
 * types in the client's navigator, and hands the client over with each.
 */
#include "game/screens/clubs/screens.h"

#include "game/client/client.h"
#include "game/screens/clubs/match/match_screen.h"
#include "game/screens/clubs/menu/club_lobby_screen.h"
#include "game/screens/clubs/menu/level_up_screen.h"
#include "game/screens/clubs/menu/matchmaking_screen.h"

namespace rozu {

void addClubScreens(Client& client) {
  client.navigator.addScreen<routes::ClubLobby, ClubLobbyScreen>(client);
  client.navigator.addScreen<routes::Matchmaking, MatchmakingScreen>(client);
  client.navigator.addScreen<routes::ClubMatch, MatchScreen>(client);
  client.navigator.addScreen<routes::LevelUp, LevelUpScreen>(client);
}

}  // namespace rozu
