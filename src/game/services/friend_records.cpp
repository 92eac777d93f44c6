/*
 * Gathers requests for records into pages and sends these one at a time. `fetch` files each caller
 * under key and id, and queues the id for the first of them only. The reply and the rest timer
 * each clear their own flag and call `sendWhenDue`, so the later of the two releases the next
 * page.
 */
#include "game/services/friend_records.h"

#include <algorithm>

#include "game/net/network.h"
#include "protocol/messages/user.h"

namespace rozu {
namespace {

/// At most two pages a second, a fraction of what the server allows an account.
constexpr base::Seconds kRest = 0.5;
/// As the server answers a request for somebody who has no account.
constexpr int kNoRecord = 104;

}  // namespace

void FriendRecords::fetch(Key key, const std::string& id, OnRecord onRecord) {
  Id wanted{key, id};
  if (waiting_[wanted].join(std::move(onRecord))) queue_.push_back(std::move(wanted));
  // Those asked for in the same frame share the page.
  if (std::exchange(gathering_, true)) return;
  agent_.setTimeout(0, [this] {
    gathering_ = false;
    sendWhenDue();
  });
}

void FriendRecords::restart(base::Agent agent, const protocol::Error& failure) {
  agent_ = std::move(agent);
  queue_.clear();
  // The callbacks that clear these flags run under the former agent; once that has ended, a flag
  // left set would block the queue for good.
  sending_ = resting_ = gathering_ = false;
  // The map is emptied before the answers go out, so a callback may call `fetch` again without
  // touching the loop.
  for (auto& [id, waiting] : std::exchange(waiting_, {})) waiting.answer(failure, nullptr);
}

void FriendRecords::sendWhenDue() {
  if (!sending_ && !resting_ && !queue_.empty()) sendPage();
}

void FriendRecords::sendPage() {
  std::vector<Id> page;
  protocol::UserGetFriendsInfo request;
  while (!queue_.empty() && page.size() < protocol::kRecordsPage) {
    Id& id = page.emplace_back(std::move(queue_.front()));
    queue_.pop_front();
    (id.first == Key::User ? request.userids : request.fbids).push_back(id.second);
  }
  sending_ = resting_ = true;
  // A reply after 0.2 seconds still waits for the timer; one after 2 seconds lets the next page go
  // at once.
  agent_.setTimeout(kRest, [this] {
    resting_ = false;
    sendWhenDue();
  });
  network_.user.getFriendsInfo(std::move(request),
                               agent_.guard([this, page = std::move(page)](const protocol::PlayersReply& reply) {
                                 sending_ = false;
                                 answer(page, reply);
                                 sendWhenDue();
                               }));
}

void FriendRecords::answer(const std::vector<Id>& page, const protocol::PlayersReply& reply) {
  for (const Id& id : page) {
    const auto found = waiting_.find(id);
    if (found == waiting_.end()) continue;
    Waiting waiting = std::move(found->second);
    // Erased before answering, so that a callback asking for the same id queues it anew rather
    // than joining a finished list.
    waiting_.erase(found);
    if (reply.err) {
      waiting.answer(reply.err, nullptr);
      continue;
    }
    // Matched by id, not by position, so the reply may leave out records or reorder them.
    const auto record = std::ranges::find_if(reply.data, [&id](const protocol::PlayerRecord& player) {
      return id.first == Key::User ? player._id == id.second : player.facebookId() == id.second;
    });
    if (record == reply.data.end()) {
      waiting.answer(kNoRecord, nullptr);
    } else {
      // The pointer leads into `reply`, so a receiver has to copy whatever it wants to keep.
      waiting.answer(std::nullopt, &*record);
    }
  }
}

}  // namespace rozu
