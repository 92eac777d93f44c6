/*
 * Debits each wager into the `stakes` table and deletes the row when its match is settled, so a
 * row still there at construction belongs to an unfinished match and is refunded. Refunded players
 * are listed in `returned_stakes` and mirrored in `returned_`. Chips and rows change inside one
 * `transact`, so neither is kept without the other.
 */
#include "server/match/stakes.h"

namespace server {
namespace {

void book(Account& account, const MatchResult& result, const protocol::Club& club) {
  ++account.total;
  account.inhole += result.ballsPotted;
  if (result.won) {
    // The wager left at `take`, so a loss moves no gold here: with a wager of 100 and a prizepool
    // of 200, the winner ends 100 up and the loser 100 down.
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
  database.define(
      "CREATE TABLE IF NOT EXISTS stakes (user INTEGER PRIMARY KEY, chips INTEGER NOT NULL);"
      "CREATE TABLE IF NOT EXISTS returned_stakes (user INTEGER PRIMARY KEY)");
  database.transact([&] {
    for (Query stake = database.query("SELECT user, chips FROM stakes"); stake.next();) {
      accounts.change(stake.integer(0), [&](Account& account) { account.gold += stake.integer(1); });
      database.run("INSERT OR IGNORE INTO returned_stakes VALUES (?)", stake.integer(0));
    }
    database.run("DELETE FROM stakes");
  });
  for (Query returned = database.query("SELECT user FROM returned_stakes"); returned.next();) {
    returned_.insert(returned.integer(0));
  }
}

void Stakes::take(std::span<const UserId> users, const protocol::Club& club) {
  database_.transact([&] {
    for (const UserId user : users) {
      forgetReturned(user);
      accounts_.change(user, [&](Account& account) { account.gold -= club.wager; });
      // `user` is the primary key, so a player with an unsettled stake fails this insert, which
      // undoes the debits of all `users`.
      database_.run("INSERT INTO stakes VALUES (?, ?)", user, club.wager);
    }
  });
}

bool Stakes::takeReturned(UserId user) {
  if (!returned_.contains(user)) return false;
  database_.transact([&] { forgetReturned(user); });
  return true;
}

void Stakes::forgetReturned(UserId user) {
  if (!returned_.contains(user)) return;
  database_.run("DELETE FROM returned_stakes WHERE user = ?", user);
  // Waits for the commit so that a rollback leaves the set and the table agreeing.
  database_.afterCommit([this, user] { returned_.erase(user); });
}

void Stakes::settle(std::span<const MatchResult> results, const protocol::Club& club) {
  database_.transact([&] {
    for (const MatchResult& result : results) {
      accounts_.change(result.user, [&](Account& account) { book(account, result, club); });
      // Goes with the payout, or the next start would refund a wager already settled.
      database_.run("DELETE FROM stakes WHERE user = ?", result.user);
    }
  });
}

}  // namespace server
