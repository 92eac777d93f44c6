#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/agent.h"
#include "game/net/waiting_list.h"
#include "protocol/messages/user.h"

namespace rozu {

class Network;

/// Fetches friends' records a page at a time: one request on its way, and the next no sooner than half a second after
/// it, so that a list of any length keeps well within the server's pace. Records asked for together, or while a page
/// is on its way, go in the next page; asking again for one that waits joins it.
class FriendRecords {
 public:
  enum class Key { User, Facebook };
  using Failure = std::optional<protocol::Error>;
  /// Gets a failure and null, or the record.
  using OnRecord = std::function<void(const Failure&, const protocol::PlayerRecord*)>;

  FriendRecords(Network& network, base::Agent agent) : network_(network), agent_(std::move(agent)) {}

  void fetch(Key key, const std::string& id, OnRecord onRecord);

  /// Answers whatever waits with `failure`, and runs on `agent` from now on.
  void restart(base::Agent agent, const protocol::Error& failure);

 private:
  using Id = std::pair<Key, std::string>;
  using Waiting = WaitingList<const Failure&, const protocol::PlayerRecord*>;

  void sendWhenDue();
  void sendPage();
  void answer(const std::vector<Id>& page, const protocol::PlayersReply& reply);

  Network& network_;
  base::Agent agent_;
  std::deque<Id> queue_;
  std::map<Id, Waiting> waiting_;
  bool gathering_ = false;
  bool sending_ = false;
  bool resting_ = false;
};

}  // namespace rozu
