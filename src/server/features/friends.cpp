// Nicknames, the search for them, and each player's list of game friends. A list is its owner's alone: adding
// somebody asks nothing of them and changes nothing for them.

#include "protocol/messages/friends.h"

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/utf8.h"
#include "protocol/messages/user.h"
#include "protocol/nickname.h"
#include "server/accounts/records.h"
#include "server/features/features.h"
#include "server/store/case_folding.h"
#include "server/world.h"

namespace server {
namespace {

using protocol::kSearchDepth;
using protocol::kSearchPage;

/// The most nicknames that a search looks through for those that have its text further on than their start. A text of
/// three characters or more is looked for among those that have its rarest run of three, a shorter one among the
/// shortest nicknames.
constexpr int kSearchCandidates = 256;
/// A longer text is refused; one that is longer than every nickname finds nobody.
constexpr std::size_t kLongestSearch = 256;
/// The index finds runs of three characters.
constexpr std::size_t kTrigram = 3;

/// Two indexes of the nicknames folded to one case (`fold`), which change only with a nickname and not with every
/// other change of an account: by length and then by name, for a name whole and for its beginning, and the trigram
/// tokenizer's, for any run of three characters. An older file's indexes, which folded only some letters, are
/// replaced.
void defineNicknameIndexes(Database& database) {
  const bool isNew = !database.query("SELECT 1 FROM sqlite_schema WHERE name = 'nickname_keys'").next();
  database.define(R"(
    DROP TRIGGER IF EXISTS nicknames_of_new;
    DROP TRIGGER IF EXISTS nicknames_of_changed;
    DROP TRIGGER IF EXISTS nicknames_of_gone;
    DROP TABLE IF EXISTS nicknames;
    DROP TABLE IF EXISTS nickname_lengths;
    CREATE TABLE IF NOT EXISTS nickname_keys (id INTEGER PRIMARY KEY, length INTEGER NOT NULL, folded TEXT NOT NULL);
    CREATE INDEX IF NOT EXISTS nickname_keys_by_length ON nickname_keys (length, folded);
    CREATE VIRTUAL TABLE IF NOT EXISTS nickname_trigrams USING fts5(folded, tokenize = 'trigram case_sensitive 1');
    CREATE TRIGGER IF NOT EXISTS nickname_keys_of_new AFTER INSERT ON accounts BEGIN
      INSERT INTO nickname_keys VALUES (new.id, length(fold(new.nickname)), fold(new.nickname));
      INSERT INTO nickname_trigrams (rowid, folded) VALUES (new.id, fold(new.nickname));
    END;
    CREATE TRIGGER IF NOT EXISTS nickname_keys_of_changed AFTER UPDATE OF nickname ON accounts
        WHEN old.nickname IS NOT new.nickname BEGIN
      REPLACE INTO nickname_keys VALUES (new.id, length(fold(new.nickname)), fold(new.nickname));
      DELETE FROM nickname_trigrams WHERE rowid = old.id;
      INSERT INTO nickname_trigrams (rowid, folded) VALUES (new.id, fold(new.nickname));
    END;
    CREATE TRIGGER IF NOT EXISTS nickname_keys_of_gone AFTER DELETE ON accounts BEGIN
      DELETE FROM nickname_keys WHERE id = old.id;
      DELETE FROM nickname_trigrams WHERE rowid = old.id;
    END;)");
  if (isNew) {
    database.run("INSERT INTO nickname_keys SELECT id, length(fold(nickname)), fold(nickname) FROM accounts");
    database.run("INSERT INTO nickname_trigrams (rowid, folded) SELECT id, folded FROM nickname_keys");
  }
}

/// Whether some nickname could hold `text`: one with no control character.
bool couldBeInAName(std::string_view text) {
  return std::ranges::none_of(base::utf8::decode(text),
                              [](char32_t letter) { return letter < 0x20 || (letter >= 0x7f && letter <= 0x9f); });
}

/// The characters of well-formed UTF-8, each as its bytes.
std::vector<std::string_view> characters(std::string_view text) {
  std::vector<std::string_view> letters;
  while (!text.empty()) {
    const std::string_view rest = text;
    base::utf8::take(text);
    letters.push_back(rest.substr(0, rest.size() - text.size()));
  }
  return letters;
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

/// The search for one folded text: at most `wanted` accounts, each found through an index, so that every step reads a
/// bounded number of rows whatever the number of accounts and whatever the text.
class NicknameSearch {
 public:
  NicknameSearch(Database& database, std::string text, int wanted)
      : database_(database), text_(std::move(text)), letters_(characters(text_)), wanted_(wanted) {}

  std::vector<UserId> run() {
    const std::int64_t longest = longestName();
    if (std::ssize(letters_) > longest) return {};
    findWholeOrBeginning(longest);
    if (!letters_.empty() && missing() > 0) findFurtherOn();
    return std::move(found_);
  }

 private:
  /// In characters, folded: the last entry of the index.
  std::int64_t longestName() {
    Query longest = database_.query("SELECT max(length) FROM nickname_keys");
    return longest.next() ? longest.integer(0) : 0;
  }

  /// The whole name comes first, then those that begin with the text, the shortest first: one look into the index for
  /// each length of nickname.
  void findWholeOrBeginning(std::int64_t longestName) {
    // No UTF-8 has this byte, so every text that begins with ours sorts before it.
    const std::string past = text_ + '\xff';
    for (std::int64_t length = std::ssize(letters_); length <= longestName && missing() > 0; ++length) {
      Query rows = database_.query(
          "SELECT id FROM nickname_keys WHERE length = ? AND folded >= ? AND folded < ? ORDER BY folded, id LIMIT ?",
          length, text_, past, missing());
      while (rows.next()) found_.push_back(rows.integer(0));
    }
  }

  /// Then those that have the text further on, the oldest first, among kSearchCandidates nicknames at most.
  void findFurtherOn() {
    Query rows = letters_.size() >= kTrigram
                     ? database_.query(
                           "SELECT id FROM (SELECT rowid AS id, folded FROM nickname_trigrams "
                           "WHERE nickname_trigrams MATCH ? ORDER BY rowid LIMIT ?) WHERE instr(folded, ?) > 1 LIMIT ?",
                           phrase(rarestTrigram()), kSearchCandidates, text_, missing())
                     : database_.query(
                           "SELECT id FROM (SELECT id, folded FROM nickname_keys ORDER BY length, folded LIMIT ?) "
                           "WHERE instr(folded, ?) > 1 LIMIT ?",
                           kSearchCandidates, text_, missing());
    while (rows.next()) found_.push_back(rows.integer(0));
  }

  /// The run of three characters that the fewest nicknames have, as far as kSearchCandidates of them tell: when it is
  /// fewer, those are all the nicknames that can have the text.
  std::string rarestTrigram() {
    std::vector<std::string> trigrams;
    for (std::size_t start = 0; start + kTrigram <= letters_.size(); ++start) {
      const std::string_view last = letters_[start + kTrigram - 1];
      std::string trigram(letters_[start].data(), last.data() + last.size());
      if (std::ranges::find(trigrams, trigram) == trigrams.end()) trigrams.push_back(std::move(trigram));
    }
    std::string rarest = trigrams.front();
    std::int64_t fewest = kSearchCandidates + 1;
    for (const std::string& trigram : trigrams) {
      Query count = database_.query(
          "SELECT count(*) FROM (SELECT 1 FROM nickname_trigrams WHERE nickname_trigrams MATCH ? LIMIT ?)",
          phrase(trigram), fewest);
      count.next();
      if (count.integer(0) < fewest) {
        fewest = count.integer(0);
        rarest = trigram;
      }
      if (fewest == 0) break;
    }
    return rarest;
  }

  [[nodiscard]] int missing() const { return wanted_ - static_cast<int>(found_.size()); }

  Database& database_;
  std::string text_;
  std::vector<std::string_view> letters_;
  int wanted_;
  std::vector<UserId> found_;
};

/// Those whose nickname has the text, in either case (Unicode's folding) and with no wild cards: those named so
/// wholly, then those whose names begin with it, then, among a bounded number, those that have it further on.
protocol::SearchResults search(World& world, const protocol::UserSearchFriend& request) {
  require(request.skip >= 0 && request.name.size() <= kLongestSearch && couldBeInAName(request.name), kBadArguments);
  protocol::SearchResults results;
  const int count = std::min(kSearchPage, kSearchDepth - request.skip);
  if (count <= 0) return results;
  const std::vector<UserId> found = NicknameSearch(world.database, foldCase(request.name), request.skip + count).run();
  for (const UserId user : std::span(found).subspan(std::min<std::size_t>(found.size(), request.skip))) {
    if (auto record = world.accounts.findRecord(user)) results.data.push_back(std::move(*record));
  }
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
