// The player record, other players' public records, and level-ups.

#include "protocol/messages/user.h"
#include "server/accounts/records.h"
#include "server/features/features.h"
#include "server/world.h"

namespace server {
namespace {

// The request names the level being left, so one that is sent twice cannot take two steps.
void levelUp(Account& account, int from, const protocol::ExpTable& table) {
  require(from == account.level && from < protocol::kMaxLevel && account.exp >= table.need(from), kNotDue);
  account.exp -= table.need(from);
  ++account.level;
}

}  // namespace

void installPlayer(World& world) {
  Commands& commands = world.commands;
  commands.serve<protocol::UserGetInfo>([&world](UserId user, const auto&) {
    return ownRecord(world.accounts.get(user), world.configs.energy, world.now());
  });
  commands.serve<protocol::UserGetAccountInfo>([&world](UserId user, const auto&) {
    return protocol::AccountInfo{.FB = !world.accounts.get(user).facebookId.empty()};
  });
  commands.serve<protocol::UserGetFriendUserInfo>(
      [&world](UserId, const auto& request) { return world.accounts.record(parseUserId(request.userid)); });
  commands.serve<protocol::UserUpgrade>([&world](UserId user, const auto& request) {
    world.accounts.change(user, [&](Account& account) { levelUp(account, request.level, world.configs.exp); });
  });
}

}  // namespace server
