// Nicknames, the search for them, and each player's list of game friends. A list is its owner's alone: adding
// somebody asks nothing of them and changes nothing for them.

#include "protocol/messages/friends.h"

#include "protocol/messages/user.h"
#include "protocol/nickname.h"
#include "server/accounts/records.h"
#include "server/features/features.h"
#include "server/world.h"

namespace server {
namespace {

constexpr int kSearchPage = 10;

void rename(World& world, UserId user, const std::string& name) {
  require(protocol::isFitNickname(name), kBadArguments);
  world.accounts.change(user, [&](Account& account) {
    // In the sandbox a developer switch stands in for registering.
    require(!account.facebookId.empty() || world.options.sandbox, kNotDue);
    account.nickname = name;
  });
}

/// Those whose nickname contains the text, in either case and with no wild cards. The closest come first.
protocol::SearchResults search(World& world, const protocol::UserSearchFriend& request) {
  require(request.skip >= 0, kBadArguments);
  protocol::SearchResults results;
  Query found = world.database.query(
      "SELECT id FROM accounts WHERE instr(lower(nickname), lower(?)) > 0 ORDER BY length(nickname), id LIMIT ? OFFSET "
      "?",
      request.name, kSearchPage, request.skip);
  while (found.next()) results.data.push_back(publicRecord(world.accounts.get(found.integer(0))));
  return results;
}

void addFriend(World& world, UserId user, UserId other) {
  require(other != user, kBadArguments);
  require(world.accounts.find(other).has_value(), kNoSuchUser);
  world.accounts.change(user, [other](Account& account) { account.friends[other] = 1; });
}

}  // namespace

void installFriends(World& world) {
  Commands& commands = world.commands;
  commands.serve<protocol::UserChangeNickname>(
      [&world](UserId user, const auto& request) { rename(world, user, request.name); });
  commands.serve<protocol::UserSearchFriend>([&world](UserId, const auto& request) { return search(world, request); });

  commands.serve<protocol::FriendGetList>(
      [&world](UserId user, const auto&) { return protocol::FriendIds{friendIds(world.accounts.get(user))}; });
  commands.serve<protocol::FriendAdd>(
      [&world](UserId user, const auto& request) { addFriend(world, user, parseUserId(request.userid)); });
  commands.serve<protocol::FriendDelete>([&world](UserId user, const auto& request) {
    world.accounts.change(user, [&](Account& account) { account.friends.erase(parseUserId(request.userid)); });
  });
}

}  // namespace server
