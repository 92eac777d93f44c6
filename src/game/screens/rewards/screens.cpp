#include "game/screens/rewards/screens.h"

#include "game/client/client.h"
#include "game/screens/rewards/spin/spin_screen.h"

namespace rozu {

void addRewardScreens(Client& client) { client.navigator.addScreen<routes::LuckySpin, Punchboard>(client); }

}  // namespace rozu
