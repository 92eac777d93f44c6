#include "game/screens/shop/screens.h"

#include "game/client/client.h"

namespace rozu {

void addShopScreens([[maybe_unused]] Client& client) {}

}  // namespace rozu
