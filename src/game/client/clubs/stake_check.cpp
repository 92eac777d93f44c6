#include "game/client/clubs/stake_check.h"

#include "game/client/client.h"
#include "game/client/purchases/goods.h"
#include "game/client/purchases/shop_tip.h"
#include "game/net/network.h"
#include "game/shell/configurations.h"

namespace rozu {
namespace {

// Booked at once as well as refreshed, so that not even a failed refresh has the same gems asked for again.
void bookExchange(Client& client, std::int64_t gems) {
  client.userinfo.rmb -= gems;
  client.userinfo.gold += gems * client.configs.shop().buy.num;
  client.network.user.get_info();
}

}  // namespace

void checkStake(Client& client, const base::Agent& agent, int club, const std::function<void(Stake)>& answer) {
  const std::int64_t missing = client.configs.club().at(club).wager - client.userinfo.gold;
  if (missing <= 0) return answer(Stake::Held);

  const protocol::ShopCatalogue& shop = client.configs.shop();
  const std::int64_t gems = shop.gemsFor(missing);
  const auto fallShort = [answer] { answer(Stake::Short); };
  if (gems > client.userinfo.rmb) return openTopUp(client, agent, protocol::Currency::Chips, fallShort);

  const auto paid = [&client, gems, answer] {
    bookExchange(client, gems);
    answer(Stake::Exchanged);
  };
  payNow(client, agent, shop.buy, gems, paid, fallShort);
}

}  // namespace rozu
