// Claiming an achievement's reward. Earning one is part of every change to an account.

#include "protocol/config/gift.h"
#include "protocol/messages/rewards.h"
#include "server/features/features.h"
#include "server/world.h"

namespace server {

void installAchievements(World& world) {
  world.commands.serve<protocol::AchievementReceive>([&world](UserId user, const auto& request) {
    const protocol::Achievement* achievement = world.configs.achievement.find(request.id);
    require(achievement != nullptr, kBadArguments);
    world.accounts.change(user, [&](Account& account) {
      require(account.achievement.of(request.id) == 1, kNotDue);
      account.achievement[request.id] = 0;
      protocol::rewardOf(*achievement).handTo(account);
    });
  });
}

}  // namespace server
