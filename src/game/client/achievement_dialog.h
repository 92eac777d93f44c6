#pragma once

#include <functional>

namespace protocol {
struct Achievement;
}

namespace rozu {

struct Client;

/// Congratulates the player and offers to share it. `onClose` runs once the dialog has been closed or its story has
/// been posted; a post that fails leaves it open.
void openAchievementDialog(Client& client, const protocol::Achievement& achievement, std::function<void()> onClose);

}  // namespace rozu
