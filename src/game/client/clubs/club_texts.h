#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/ui/layout/layout.h"
#include "protocol/config/clubs.h"
#include "protocol/fields.h"

namespace rozu {

struct Client;

/// What the menus say about the clubs: "res://data/config/clubtexts.json".
struct ClubTexts {
  struct Club {
    std::string title;
    /// The title's text style.
    std::string style;
    std::string rule;
    /// Stands for the stake while the club is locked.
    std::string lockedStake;
    PROTOCOL_FIELDS(title, style, rule, lockedStake);
  };
  struct Rules {
    std::vector<std::string> winning;
    std::vector<std::string> losing;
    std::vector<std::string> foul;
    PROTOCOL_FIELDS(winning, losing, foul);
  };

  std::array<Club, protocol::kClubCount> clubs;
  /// By `protocol::CallRule`.
  std::array<Rules, 3> ruleInfo;
  PROTOCOL_FIELDS(clubs, ruleInfo);

  [[nodiscard]] static ClubTexts load(const Client& client);

  [[nodiscard]] const Club& at(int club) const { return clubs.at(static_cast<std::size_t>(club - 1)); }
  [[nodiscard]] const Rules& rulesOf(int club) const {
    return ruleInfo.at(static_cast<std::size_t>(protocol::callRuleOf(club)));
  }

  /// Fills the layout's `clubSign` piece of that club.
  void writeSign(const kivo::Layout& layout, int club) const;
};

/// "Club3", for analytics.
[[nodiscard]] std::string clubLabel(int club);

/// The club's prize pool in gilt digits, centred on `node`.
void writePrizePool(Client& client, const kivo::Node& node, int club);

}  // namespace rozu
