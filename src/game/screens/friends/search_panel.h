#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/agent.h"
#include "base/signal.h"
#include "engine/host/native/text_field.h"
#include "game/screens/friends/friend_row.h"
#include "game/screens/friends/friend_search.h"

namespace rozu {

/// Slides over the friend list to find players by name and add them.
class SearchPanel {
 public:
  SearchPanel(Client& client, base::Agent agent, kivo::Layout page);

  void open();

  /// As the panel starts to close: each player who was added since the last search began.
  base::Signal<const protocol::PlayerRecord&> evAdded;
  /// After that, if it closes because a result's CHALLENGE was tapped.
  base::Signal<const protocol::PlayerRecord&> evChallenge;
  base::Signal<> evClosed;

 private:
  void opened();
  void makeField();
  void close();

  void search();
  void dragEnded() const;
  void showPage(const std::vector<protocol::PlayerRecord>& players);
  void addResult(protocol::PlayerRecord player);
  void befriend(const FriendRow& row, const protocol::PlayerRecord& player);

  Client& client_;
  base::Agent agent_;
  kivo::Layout page_;
  kivo::Action slide_;
  kivo::ScrollList& results_;
  std::vector<protocol::PlayerRecord> added_;

  // These three last for one opening.
  base::ScopedAgent opening_;
  std::unique_ptr<FriendSearch> search_;
  std::unique_ptr<kivo::TextField> field_;
};

}  // namespace rozu
