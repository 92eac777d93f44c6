#include "game/screens/friends/screens.h"

#include "game/client/client.h"
#include "game/screens/friends/club_picker.h"
#include "game/screens/friends/player_card.h"

namespace rozu {

void addFriendScreens(Client& client) {
  client.navigator.addOverlay<routes::ClubPicker, ClubPicker>(client);
  client.navigator.addOverlay<routes::PlayerCard, PlayerCard>(client);
}

}  // namespace rozu
