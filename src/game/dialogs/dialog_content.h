#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "protocol/config/shop_catalogue.h"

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

/// The text of a price button: `num` when given, else the `cost` of the goods, else nothing.
[[nodiscard]] std::string priceText(const std::optional<std::int64_t>& num,
                                    const std::optional<protocol::Goods>& price);

/// What sharing would still pay, while it pays anything.
[[nodiscard]] std::optional<std::string> shareAwardLine(const UserInfo& userinfo);

}  // namespace rozu
