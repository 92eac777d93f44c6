// Nicknames, the search for them, and each player's list of game friends. A list is its owner's alone: adding
// somebody asks nothing of them and changes nothing for them.

#include "protocol/messages/friends.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "protocol/messages/user.h"
#include "protocol/nickname.h"
#include "server/accounts/records.h"
#include "server/features/features.h"
#include "server/world.h"

namespace server {
namespace {

constexpr int kSearchPage = 10;
/// A search gives this many results at most, over all its pages: a later page is empty.
constexpr int kSearchDepth = 200;
/// The most rows that one search reads, whatever the number of accounts: the matches that the index finds for a text of
/// three characters or more, or the shortest nicknames, which a shorter text is looked for in.
constexpr int kSearchRows = 2'000;
/// No nickname, not even a Facebook name, is longer; a longer text would only make the index work for nothing.
constexpr std::size_t kLongestSearch = 256;
/// The index finds substrings of three characters or more.
constexpr std::size_t kShortestIndexed = 3;

void defineNicknameIndex(Database& database) {
  const bool isNew = !database.query("SELECT 1 FROM sqlite_schema WHERE name = 'nicknames'").next();
  // The trigram tokenizer finds any substring of three characters or more, in either case.
  database.define(R"(
    CREATE VIRTUAL TABLE IF NOT EXISTS nicknames USING fts5(nickname, tokenize = 'trigram');
    CREATE TRIGGER IF NOT EXISTS nicknames_of_new AFTER INSERT ON accounts BEGIN
      INSERT INTO nicknames (rowid, nickname) VALUES (new.id, new.nickname);
    END;
    CREATE TRIGGER IF NOT EXISTS nicknames_of_changed AFTER UPDATE OF nickname ON accounts
        WHEN old.nickname IS NOT new.nickname BEGIN
      DELETE FROM nicknames WHERE rowid = old.id;
      INSERT INTO nicknames (rowid, nickname) VALUES (new.id, new.nickname);
    END;
    CREATE TRIGGER IF NOT EXISTS nicknames_of_gone AFTER DELETE ON accounts BEGIN
      DELETE FROM nicknames WHERE rowid = old.id;
    END;
    CREATE INDEX IF NOT EXISTS accounts_by_nickname_length ON accounts (length(nickname), id);)");
  if (isNew) database.run("INSERT INTO nicknames (rowid, nickname) SELECT id, nickname FROM accounts");
}

std::size_t characters(std::string_view text) {
  return static_cast<std::size_t>(std::ranges::count_if(text, [](char byte) { return (byte & 0xC0) != 0x80; }));
}

/// The text as one phrase of the index's query language, in which it stands for itself alone.
std::string phrase(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) quoted += c == '"' ? std::string_view("\"\"") : std::string_view(&c, 1);
  return quoted + '"';
}

void rename(World& world, UserId user, const std::string& name) {
  require(protocol::isFitNickname(name), kBadArguments);
  world.accounts.change(user, [&](Account& account) {
    // In the sandbox a developer switch stands in for registering.
    require(!account.facebookId.empty() || world.options.sandbox, kNotDue);
    account.nickname = name;
  });
}

/// Those whose nickname contains the text, in either case and with no wild cards. The closest come first: the shortest
/// nicknames, and of those the oldest accounts. On a server of very many accounts, a common text is looked for among
/// the oldest accounts that have it, and a text of one or two characters among the shortest nicknames.
protocol::SearchResults search(World& world, const protocol::UserSearchFriend& request) {
  require(request.skip >= 0 && request.name.size() <= kLongestSearch, kBadArguments);
  protocol::SearchResults results;
  const int count = std::min(kSearchPage, kSearchDepth - request.skip);
  if (count <= 0) return results;
  Query found = characters(request.name) >= kShortestIndexed
                    ? world.database.query(
                          "SELECT id FROM accounts WHERE id IN "
                          "(SELECT rowid FROM nicknames WHERE nicknames MATCH ? LIMIT ?) "
                          "ORDER BY length(nickname), id LIMIT ? OFFSET ?",
                          phrase(request.name), kSearchRows, count, request.skip)
                    : world.database.query(
                          "SELECT id FROM (SELECT id, nickname FROM accounts ORDER BY length(nickname), id LIMIT ?) "
                          "WHERE instr(lower(nickname), lower(?)) > 0 LIMIT ? OFFSET ?",
                          kSearchRows, request.name, count, request.skip);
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
  defineNicknameIndex(world.database);
  Commands& commands = world.commands;
  commands.serve<protocol::UserChangeNickname>(
      [&world](UserId user, const auto& request) { rename(world, user, request.name); });
  commands.serve<protocol::UserSearchFriend>([&world](UserId, const auto& request) { return search(world, request); },
                                             Cost{kFriendSearchTurns});

  commands.serve<protocol::FriendGetList>(
      [&world](UserId user, const auto&) { return protocol::FriendIds{friendIds(world.accounts.get(user))}; });
  commands.serve<protocol::FriendAdd>(
      [&world](UserId user, const auto& request) { addFriend(world, user, parseUserId(request.userid)); });
  commands.serve<protocol::FriendDelete>([&world](UserId user, const auto& request) {
    world.accounts.change(user, [&](Account& account) { account.friends.erase(parseUserId(request.userid)); });
  });
}

}  // namespace server
