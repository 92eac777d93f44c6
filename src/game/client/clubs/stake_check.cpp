/*
 * Compares the club's wager with the player's chips and picks one of three ways to an answer: at
 * once, through a gem exchange, or through the chip top-up.
 */
#include "game/client/clubs/stake_check.h"

#include "game/client/client.h"
#include "game/client/purchases/goods.h"
#include "game/client/purchases/shop_tip.h"
#include "game/net/user_info.h"
#include "game/shell/configurations.h"

namespace rozu {

void checkStake(Client& client, const base::Agent& agent, int club, const std::function<void(Stake)>& answer) {
  const std::int64_t missing = client.configs.club().at(club).wager - client.userinfo.gold;
  if (missing <= 0) return answer(Stake::Held);

  const protocol::ShopCatalogue& shop = client.configs.shop();
  const std::int64_t gems = shop.gemsFor(missing);
  // Holds its own copy of answer, because it runs when a popup closes, long after the caller's
  // reference may have gone.
  const auto fallShort = [answer] { answer(Stake::Short); };
  if (gems > client.userinfo.rmb) return openTopUp(client, agent, protocol::Currency::Chips, fallShort);

  payNow(
      client, agent, shop.buy, gems, [answer] { answer(Stake::Exchanged); }, fallShort);
}

}  // namespace rozu
