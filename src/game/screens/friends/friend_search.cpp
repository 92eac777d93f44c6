#include "game/screens/friends/friend_search.h"

#include <algorithm>
#include <utility>

#include "base/log.h"
#include "protocol/reply.h"

namespace rozu {
namespace {

/// A search costs the server's pace about as much as it gives back in a second.
constexpr base::Seconds kFirstPause = 1;
constexpr base::Seconds kLongestPause = 8;

}  // namespace

void FriendSearch::start(std::string name) {
  name_ = std::move(name);
  skip_ = 0;
  ended_ = false;
  seen_ = {ownId_};
  outdated_ = inFlight_;
  nextPage();
}

void FriendSearch::nextPage() {
  if (inFlight_ || !name_ || ended_) return;
  inFlight_ = true;
  send();
}

void FriendSearch::send() {
  send_(*name_, skip_, [this](const protocol::SearchReply& reply) { answered(reply); });
}

void FriendSearch::answered(const protocol::SearchReply& reply) {
  // The server asks for a little patience: the player still wants the page, and gets it a moment later.
  if (reply.err && reply.err->code() == protocol::kTooOften) {
    pause_ = std::min(kLongestPause, pause_ == 0 ? kFirstPause : 2 * pause_);
    base::log("[friends] the search came too soon: asking again in {:.0f} s", pause_);
    later_(pause_, [this] {
      outdated_ = false;
      send();
    });
    return;
  }
  pause_ = 0;
  inFlight_ = false;
  if (std::exchange(outdated_, false)) return nextPage();
  if (reply.err) return;

  const int received = static_cast<int>(reply.data.size());
  skip_ = std::min(skip_ + received, protocol::kSearchDepth);
  ended_ = received < protocol::kSearchPage || skip_ >= protocol::kSearchDepth;
  std::vector<protocol::PlayerRecord> players;
  for (const protocol::PlayerRecord& player : reply.data) {
    if (seen_.insert(player._id).second) players.push_back(player);
  }
  onPage_(players);
}

}  // namespace rozu
