/*
 * Opens the dialog for something the player is short of and passes the answer to the caller's
 * callbacks; the energy offer is the same dialog with the shop as its OK action.
 */
#include "game/screens/legacy/show_tip.h"

#include "game/client/client.h"
#include "game/net/network.h"
#include "game/shell/routes/legacy.h"
#include "game/shell/routes/shop.h"

namespace rozu {

void showTip(Client& client, const base::Agent& agent, ShortOf kind, std::function<void(std::function<void()>)> action,
             std::function<void()> final, const std::function<void()>& pre) {
  if (pre) pre();
  client.navigator.open(agent, routes::DialogScene{.id = static_cast<int>(kind),
                                                   .ok = [action = std::move(action), final] { action(final); },
                                                   .cancel = final});
}

void offerEnergy(Client& client, const base::Agent& agent, std::function<void()> retry,
                 std::function<void()> declined) {
  // The callback handed in is ignored, so `declined` does not run once the shop has been chosen.
  const auto openShop = [&client, agent, retry = std::move(retry)](const std::function<void()>&) {
    client.navigator.open(agent, routes::EnergyShop{.onClose = agent.guard([&client, retry](bool) {
                            client.network.updateInfoEvent();
                            retry();
                          })});
  };
  showTip(client, agent, ShortOf::Energy, openShop, std::move(declined));
}

}  // namespace rozu
