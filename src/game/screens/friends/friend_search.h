#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/agent.h"
#include "protocol/messages/user.h"

namespace rozu {

/// The paging of a search for players, with one request in flight at most. It shows nothing itself.
class FriendSearch {
 public:
  using OnReply = std::function<void(const protocol::SearchReply&)>;
  /// Must not answer once the search has been destroyed.
  using Send = std::function<void(const std::string& name, int skip, OnReply)>;
  /// Runs the action after the delay; must not run it once the search has been destroyed.
  using Later = std::function<void(base::Seconds delay, std::function<void()> action)>;
  /// Gets the players of a page whom no earlier page of this search held, without the player. Not for a failure.
  using OnPage = std::function<void(const std::vector<protocol::PlayerRecord>&)>;

  FriendSearch(std::string ownId, Send send, Later later, OnPage onPage)
      : ownId_(std::move(ownId)), send_(std::move(send)), later_(std::move(later)), onPage_(std::move(onPage)) {}
  FriendSearch(const FriendSearch&) = delete;
  FriendSearch& operator=(const FriendSearch&) = delete;

  /// A page of an earlier search that is still on its way is thrown away, and this search sent after it.
  void start(std::string name);
  /// Does nothing while a page is on its way, before any search, and once the server has no more to give: after a
  /// page shorter than the server's pages, or at the depth beyond which it gives nothing.
  void nextPage();

 private:
  void send();
  void answered(const protocol::SearchReply& reply);

  std::string ownId_;
  Send send_;
  Later later_;
  OnPage onPage_;
  std::optional<std::string> name_;
  int skip_ = 0;
  bool ended_ = false;
  std::set<std::string> seen_;
  /// A request is on its way, or waits to be asked again.
  bool inFlight_ = false;
  /// The request in flight belongs to an earlier search.
  bool outdated_ = false;
  /// Before a refused page is asked for again; 0 until a refusal.
  base::Seconds pause_ = 0;
};

}  // namespace rozu
