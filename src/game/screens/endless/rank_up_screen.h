#pragma once

#include <string_view>
#include <vector>

#include "base/agent.h"
#include "engine/ui/layout/layout.h"
#include "game/services/friend_list.h"
#include "game/shell/routes/endless.h"

namespace rozu {

struct Client;

/// Lifts the player's card past each friend whom a run overtook, at most four, and tells those friends.
class RankUpScreen {
 public:
  RankUpScreen(Client& client, base::Agent agent, routes::RankUp route);

 private:
  [[nodiscard]] int& place() const { return me_.rankPoint->index; }
  [[nodiscard]] int newRank() const { return me_.rank.value_or(place()); }
  [[nodiscard]] bool canOvertake() const;

  void step();
  void overtake();
  void fillCard(std::string_view side, const protocol::PlayerRecord& player) const;
  void writeRanks(int own, int other) const;
  void showMenu();
  void share() const;

  Client& client_;
  base::Agent agent_;
  /// Copies of the friend list's, whose entries they share.
  OwnRanking me_;
  std::vector<FriendPtr> installed_;
  FriendPtr overtaken_;
  kivo::Effect player_;
  kivo::Layout layout_;
};

}  // namespace rozu
