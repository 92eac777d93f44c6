#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "protocol/messages/rewards.h"

// What the lucky spin's prizes are called, and what they do to the player's record.
namespace rozu {

struct UserInfo;

/// "res://data/awardcfg.json".
struct AwardTable {
  /// Award key to shown name. No other key is ever credited.
  std::map<std::string, std::string> name;
  /// The background of each cell, in board order.
  std::vector<std::string> color;
  PROTOCOL_FIELDS(name, color);

  /// Empty for an unknown key.
  [[nodiscard]] std::string nameOf(const std::string& award) const;
};

/// A draw that has succeeded.
struct Win : protocol::SpinPrize {
  /// Of the offer that the draw used up, or 1.
  int factor = 1;
};

/// The factor of the offer that is running, or 1.
[[nodiscard]] int offerFactor(const UserInfo& userinfo);
void startOffer(UserInfo& userinfo, int factor);
void endOffers(UserInfo& userinfo);

/// Takes the ticket, uses up the offer and adds the prize, all at once as the server did: a refresh of the record while
/// the board still spins then cannot count the prize twice. A failed reply, or one that names none of the board's
/// `cells`, changes nothing.
std::optional<Win> settleDraw(UserInfo& userinfo, const AwardTable& awards, const protocol::SpinReply& reply,
                              std::size_t cells);

/// "Power Chalk X3", but "500 gold".
[[nodiscard]] std::string winningsText(const std::string& name, int count);

}  // namespace rozu
