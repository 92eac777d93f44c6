/*
 * Keeps one result per player in a table and in `unseen_`, which gains and loses entries only
 * after a commit. `keep` stores a result and has `tell` push it, which notes the link and the
 * time; `heardFrom` holds later requests against both and calls `forget`.
 */
#include "server/match/unseen_results.h"

#include "protocol/messages/moves.h"

namespace server {
namespace {

/// Longer than a live connection takes to carry a push to the game and a request back.
constexpr double kRoundTrip = 2;

// Compares ownership, not addresses, so it still works once a link is gone; two empty pointers
// count as the same.
bool isSame(const std::weak_ptr<Link>& one, const std::weak_ptr<Link>& other) {
  return !one.owner_before(other) && !other.owner_before(one);
}

}  // namespace

UnseenResults::UnseenResults(Database& database, const Sessions& sessions, const base::SteadyClock& clock)
    : database_(database), sessions_(sessions), clock_(clock) {
  database.define(
      "CREATE TABLE IF NOT EXISTS unseen_results (user INTEGER PRIMARY KEY, won INTEGER NOT NULL, msgid INTEGER NOT "
      "NULL)");
  for (Query result = database.query("SELECT user, won, msgid FROM unseen_results"); result.next();) {
    // `toldOn` starts empty, so the first `tell` that finds the player online pushes.
    unseen_[result.integer(0)] = {.won = result.integer(1) != 0, .msgid = result.integer(2)};
  }
}

void UnseenResults::keep(UserId user, bool won, std::int64_t msgid) {
  database_.run("INSERT OR REPLACE INTO unseen_results VALUES (?, ?, ?)", user, won ? 1 : 0, msgid);
  database_.afterCommit([this, user, won, msgid] {
    // Replacing the whole entry clears `toldOn`, so a new result goes out even on the link that
    // carried the last.
    unseen_[user] = {.won = won, .msgid = msgid};
    tell(user);
  });
}

bool UnseenResults::tell(UserId user) {
  const auto found = unseen_.find(user);
  if (found == unseen_.end()) return false;
  Unseen& result = found->second;
  const Caller* caller = sessions_.callerOf(user);
  if (caller == nullptr || isSame(result.toldOn, caller->link)) return true;
  if (result.won) {
    sessions_.push(user, protocol::MovePush<protocol::Win>{{}, result.msgid});
  } else {
    sessions_.push(user, protocol::MovePush<protocol::Lose>{{}, result.msgid});
  }
  result.toldOn = caller->link;
  result.toldAt = clock_.elapsed();
  return true;
}

void UnseenResults::heardFrom(const Caller& caller) {
  if (!caller.user) return;
  const UserId user = *caller.user;
  const auto found = unseen_.find(user);
  if (found == unseen_.end()) return;
  const Unseen& result = found->second;
  // Told at 10.0, a request on that link at 11.5 may have left before the push arrived and proves
  // nothing; one at 12.0 lets the result go.
  if (!isSame(result.toldOn, caller.link) || clock_.elapsed() < result.toldAt + kRoundTrip) return;
  try {
    forget(user);
  } catch (const DatabaseError&) {
    // Kept, then, and struck out at a later request: at worst it is told once more on another connection.
  }
}

void UnseenResults::forget(UserId user) {
  if (!unseen_.contains(user)) return;
  database_.run("DELETE FROM unseen_results WHERE user = ?", user);
  database_.afterCommit([this, user] { unseen_.erase(user); });
}

}  // namespace server
