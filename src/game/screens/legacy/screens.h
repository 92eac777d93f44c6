#pragma once

namespace rozu {

struct Client;

/// Makes the staged challenge's screens and the dialog scenes known to the client's navigator.
void addLegacyScreens(Client& client);

}  // namespace rozu
