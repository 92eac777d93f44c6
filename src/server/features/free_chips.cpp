// The lobby's free chips, a way back for a player who has none.

#include "protocol/messages/rewards.h"
#include "server/features/features.h"
#include "server/world.h"

namespace server {

void installFreeChips(World& world) {
  world.commands.serve<protocol::GiftDrawGold>([&world](UserId user, const auto&) {
    const auto& gift = world.configs.checkin.freeChips;
    world.accounts.change(user, [&](Account& account) {
      require(world.now() >= account.drawGoldAt, kNotDue);
      account.gold += gift.gold;
      account.drawGoldAt = world.now() + gift.intervalSeconds * kMillisPerSecond;
    });
  });
}

}  // namespace server
