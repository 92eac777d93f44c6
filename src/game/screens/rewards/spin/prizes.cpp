/*
 * Keeps the player's record in step with the draws. A running offer lives in two maps by factor, a
 * flag and the seconds left, which are set and cleared together here. Settling a draw reads the
 * offer before clearing it, and only then starts a new offer or credits the award.
 */
#include "game/screens/rewards/spin/prizes.h"

#include <utility>

#include <fmt/core.h>

#include "game/net/user_info.h"
#include "protocol/config/spin.h"

namespace rozu {

std::string AwardTable::nameOf(const std::string& award) const {
  const auto found = name.find(award);
  return found == name.end() ? "" : found->second;
}

int offerFactor(const UserInfo& userinfo) {
  for (const int factor : protocol::kOfferFactors) {
    const auto flag = userinfo.ticketmulti.find(factor);
    // Only the flag counts here, not the seconds. If several are set, the first in the order of
    // `kOfferFactors` wins.
    if (flag != userinfo.ticketmulti.end() && flag->second != 0) return factor;
  }
  return 1;
}

void startOffer(UserInfo& userinfo, int factor) {
  userinfo.ticketmulti[factor] = 1;
  userinfo.ticketmultie[factor] = protocol::kOfferSeconds;
}

void endOffers(UserInfo& userinfo) {
  userinfo.ticketmulti.clear();
  userinfo.ticketmultie.clear();
}

std::optional<Win> settleDraw(UserInfo& userinfo, const AwardTable& awards, const protocol::SpinReply& reply,
                              std::size_t cells) {
  // With 20 cells, ids 0 to 19 pass. With no cells on the board each reply is refused.
  if (reply.err || reply.id < 0 || std::cmp_greater_equal(reply.id, cells)) return std::nullopt;
  // The factor has to be read before `endOffers` clears it. It is only noted in the win; `num` is
  // credited as it came.
  const Win win{reply, offerFactor(userinfo)};
  --userinfo.ticket;
  // This comes before `startOffer`, or an offer just won would be wiped with the old one.
  endOffers(userinfo);
  if (const int offer = protocol::offerOf(win.award)) {
    startOffer(userinfo, offer);
  } else if (awards.name.contains(win.award)) {
    userinfo.credit(win.award, win.num);
  }
  return win;
}

std::string winningsText(const std::string& name, int count) {
  // 30 still gives "name X30", and 31 gives "31 name".
  constexpr int kLargestMultiple = 30;
  return count <= kLargestMultiple ? fmt::format("{} X{}", name, count) : fmt::format("{} {}", count, name);
}

}  // namespace rozu
