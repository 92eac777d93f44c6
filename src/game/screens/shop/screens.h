#pragma once

namespace rozu {

struct Client;

/// Makes this folder's screens and overlays known to the client's navigator.
void addShopScreens(Client& client);

}  // namespace rozu
