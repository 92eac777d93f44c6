#include "server/match/unseen_results.h"

#include "protocol/messages/moves.h"

namespace server {
namespace {

/// Longer than a live connection takes to carry a push to the game and a request back.
constexpr double kRoundTrip = 2;

bool isSame(const std::weak_ptr<Link>& one, const std::weak_ptr<Link>& other) {
  return !one.owner_before(other) && !other.owner_before(one);
}

}  // namespace

void UnseenResults::keep(UserId user, bool won, std::int64_t msgid) {
  unseen_[user] = {.won = won, .msgid = msgid};
  tell(user);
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
  result.toldAt = clock_.now();
  return true;
}

void UnseenResults::heardFrom(const Caller& caller) {
  if (!caller.user) return;
  const auto found = unseen_.find(*caller.user);
  if (found == unseen_.end()) return;
  const Unseen& result = found->second;
  if (isSame(result.toldOn, caller.link) && clock_.now() >= result.toldAt + kRoundTrip) unseen_.erase(found);
}

}  // namespace server
