#include "game/screens/friends/friend_search.h"

#include <algorithm>
#include <utility>

namespace rozu {
namespace {

constexpr int kMostSkipped = 40;

}  // namespace

void FriendSearch::start(std::string name) {
  name_ = std::move(name);
  skip_ = 0;
  seen_ = {ownId_};
  outdated_ = inFlight_;
  nextPage();
}

void FriendSearch::nextPage() {
  if (inFlight_ || !name_) return;
  inFlight_ = true;
  send_(*name_, skip_, [this](const protocol::SearchReply& reply) { answered(reply); });
}

void FriendSearch::answered(const protocol::SearchReply& reply) {
  inFlight_ = false;
  if (std::exchange(outdated_, false)) return nextPage();
  if (reply.err) return;

  skip_ = std::min(skip_ + static_cast<int>(reply.data.size()), kMostSkipped);
  std::vector<protocol::PlayerRecord> players;
  for (const protocol::PlayerRecord& player : reply.data) {
    if (seen_.insert(player._id).second) players.push_back(player);
  }
  onPage_(players);
}

}  // namespace rozu
