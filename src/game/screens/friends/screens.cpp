/*
 * Ties each route type of the friends' area to the class that is built for it: the friend list as
 * a screen, the club picker and both profile views as overlays.
 */
#include "game/screens/friends/screens.h"

#include "game/client/client.h"
#include "game/screens/friends/club_picker.h"
#include "game/screens/friends/friends_screen.h"
#include "game/screens/friends/player_card.h"
#include "game/screens/friends/profile_overlay.h"

namespace rozu {

void addFriendScreens(Client& client) {
  client.navigator.addScreen<routes::Friends, FriendsScreen>(client);
  client.navigator.addOverlay<routes::ClubPicker, ClubPicker>(client);
  client.navigator.addOverlay<routes::PlayerCard, PlayerCard>(client);
  client.navigator.addOverlay<routes::Profile, ProfileOverlay>(client);
}

}  // namespace rozu
