#pragma once

#include <string_view>

namespace rozu {

struct Client;

/// Starts the game with a developer's entry script, or signs in and then opens the screen or overlay of that name.
/// Throws std::invalid_argument, with a line that lists the names, for any other.
void startAtEntry(Client& client, std::string_view name);

}  // namespace rozu
