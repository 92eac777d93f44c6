// Nicknames, the search for them, and each player's list of game friends. A list is its owner's alone: adding
// somebody asks nothing of them and changes nothing for them.

#include "protocol/messages/friends.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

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

/// Two indexes of the nicknames, which change only with a nickname, and not with every other change of an account: the
/// trigram tokenizer's, which finds any substring of three characters or more in either case, and the accounts by the
/// length of their nicknames.
void defineNicknameIndexes(Database& database) {
  const bool isNew = !database.query("SELECT 1 FROM sqlite_schema WHERE name = 'nicknames'").next();
  database.define(R"(
    CREATE VIRTUAL TABLE IF NOT EXISTS nicknames USING fts5(nickname, tokenize = 'trigram');
    CREATE TABLE IF NOT EXISTS nickname_lengths (
      length INTEGER NOT NULL, id INTEGER NOT NULL, PRIMARY KEY (length, id)) WITHOUT ROWID;
    CREATE TRIGGER IF NOT EXISTS nicknames_of_new AFTER INSERT ON accounts BEGIN
      INSERT INTO nicknames (rowid, nickname) VALUES (new.id, new.nickname);
      INSERT INTO nickname_lengths VALUES (length(new.nickname), new.id);
    END;
    CREATE TRIGGER IF NOT EXISTS nicknames_of_changed AFTER UPDATE OF nickname ON accounts
        WHEN old.nickname IS NOT new.nickname BEGIN
      DELETE FROM nicknames WHERE rowid = old.id;
      INSERT INTO nicknames (rowid, nickname) VALUES (new.id, new.nickname);
      DELETE FROM nickname_lengths WHERE length = length(old.nickname) AND id = old.id;
      INSERT INTO nickname_lengths VALUES (length(new.nickname), new.id);
    END;
    CREATE TRIGGER IF NOT EXISTS nicknames_of_gone AFTER DELETE ON accounts BEGIN
      DELETE FROM nicknames WHERE rowid = old.id;
      DELETE FROM nickname_lengths WHERE length = length(old.nickname) AND id = old.id;
    END;)");
  if (isNew) {
    database.run("INSERT INTO nicknames (rowid, nickname) SELECT id, nickname FROM accounts");
    database.run("INSERT INTO nickname_lengths SELECT length(nickname), id FROM accounts");
  }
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

/// The accounts whose nickname has a text of three characters or more, found through the trigram index: the closest
/// of the first kSearchRows accounts that have it.
std::vector<UserId> findIndexed(Database& database, std::string_view text, int skip, int count) {
  std::vector<UserId> found;
  Query rows = database.query(
      "SELECT a.id FROM (SELECT rowid AS id FROM nicknames WHERE nicknames MATCH ? LIMIT ?) AS m "
      "CROSS JOIN accounts AS a ON a.id = m.id ORDER BY length(a.nickname), a.id LIMIT ? OFFSET ?",
      phrase(text), kSearchRows, count, skip);
  while (rows.next()) found.push_back(rows.integer(0));
  return found;
}

/// The accounts whose nickname has a shorter text, which no index finds: the closest of the kSearchRows shortest
/// nicknames, read only as far as the page needs.
std::vector<UserId> findAmongShortest(Database& database, std::string_view text, int skip, int count) {
  std::vector<UserId> found;
  Query rows = database.query(
      "SELECT a.id, instr(lower(a.nickname), lower(?)) > 0 FROM nickname_lengths AS s "
      "CROSS JOIN accounts AS a ON a.id = s.id ORDER BY s.length, s.id LIMIT ?",
      text, kSearchRows);
  while (std::ssize(found) < count && rows.next()) {
    if (rows.integer(1) == 0) continue;
    if (skip > 0) {
      --skip;
    } else {
      found.push_back(rows.integer(0));
    }
  }
  return found;
}

/// Those whose nickname contains the text, in either case and with no wild cards. The closest come first: the shortest
/// nicknames, and of those the oldest accounts. On a server of very many accounts, a common text is looked for among
/// the oldest accounts that have it, and a text of one or two characters among the shortest nicknames; either way a
/// search reads kSearchRows rows at most.
protocol::SearchResults search(World& world, const protocol::UserSearchFriend& request) {
  require(request.skip >= 0 && request.name.size() <= kLongestSearch, kBadArguments);
  protocol::SearchResults results;
  const int count = std::min(kSearchPage, kSearchDepth - request.skip);
  if (count <= 0) return results;
  const std::vector<UserId> found = characters(request.name) >= kShortestIndexed
                                        ? findIndexed(world.database, request.name, request.skip, count)
                                        : findAmongShortest(world.database, request.name, request.skip, count);
  for (const UserId user : found) results.data.push_back(publicRecord(world.accounts.get(user)));
  return results;
}

void addFriend(World& world, UserId user, UserId other) {
  require(other != user, kBadArguments);
  require(world.accounts.find(other).has_value(), kNoSuchUser);
  world.accounts.change(user, [other](Account& account) { account.friends[other] = 1; });
}

}  // namespace

void installFriends(World& world) {
  defineNicknameIndexes(world.database);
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
