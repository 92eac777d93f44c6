#include "server/match/stakes.h"

namespace server {
namespace {

void book(Account& account, const MatchResult& result, const protocol::Club& club) {
  ++account.total;
  account.inhole += result.ballsPotted;
  if (result.won) {
    account.gold += club.prizepool;
    account.exp += club.winExp;
    ++account.win;
    ++account.win_con;
    if (result.clearance) ++account.perfect;
  } else {
    account.win_con = 0;
    if (!result.forfeited) account.exp += club.loseExp;
  }
  // The guided match is the guide's step, and its end brings the tutor's cue: a newcomer who leaves before the gift's
  // dialog has been answered must neither meet the tutor again nor go without the cue.
  if (result.guided) {
    account.guide[kFirstMatchStep] = 1;
    account.cue[protocol::kRaduzuCue] = 1;
  }
}

}  // namespace

Stakes::Stakes(Database& database, Accounts& accounts) : database_(database), accounts_(accounts) {
  database.define("CREATE TABLE IF NOT EXISTS stakes (user INTEGER PRIMARY KEY, chips INTEGER NOT NULL)");
  database.transact([&] {
    for (Query stake = database.query("SELECT user, chips FROM stakes"); stake.next();) {
      accounts.change(stake.integer(0), [&](Account& account) { account.gold += stake.integer(1); });
      returned_.insert(stake.integer(0));
    }
    database.run("DELETE FROM stakes");
  });
}

void Stakes::take(std::span<const UserId> users, const protocol::Club& club) {
  database_.transact([&] {
    for (const UserId user : users) {
      database_.afterCommit([this, user] { returned_.erase(user); });
      accounts_.change(user, [&](Account& account) { account.gold -= club.wager; });
      database_.run("INSERT INTO stakes VALUES (?, ?)", user, club.wager);
    }
  });
}

void Stakes::settle(std::span<const MatchResult> results, const protocol::Club& club) {
  database_.transact([&] {
    for (const MatchResult& result : results) {
      accounts_.change(result.user, [&](Account& account) { book(account, result, club); });
      database_.run("DELETE FROM stakes WHERE user = ?", result.user);
    }
  });
}

}  // namespace server
