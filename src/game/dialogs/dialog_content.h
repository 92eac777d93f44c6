#pragma once

#include <optional>
#include <string>

namespace kivo {
class Layout;
class Node;
}  // namespace kivo

namespace rozu {

class ArtText;

class Dialog;
class Tips;
struct DialogEnvironment;
struct UserInfo;

/// Fills in a new dialog: the buttons, text and title of its row, and what its id adds to them.
void fillDialog(Dialog& dialog, const DialogEnvironment& environment, Tips& tips);

/// The frame of chalk 1, 2 or 3 on `icon`; any other number leaves it alone.
void showChalkIcon(const kivo::Node& icon, int skillnum);

/// The player's chips or gems, in money digits, on `layer_chip` or `layer_cny` of the shared dialog layout.
void showBalance(const kivo::Layout& layout, ArtText& artText, const UserInfo& userinfo, bool chips);

/// What sharing would still pay, while it pays anything.
[[nodiscard]] std::optional<std::string> shareAwardLine(const UserInfo& userinfo);

}  // namespace rozu
