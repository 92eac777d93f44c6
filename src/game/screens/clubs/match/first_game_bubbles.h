#pragma once

#include <set>

#include "engine/ui/layout/layout.h"

namespace rozu {

struct Client;

[[nodiscard]] bool isFirstClubGame(const Client& client);

/// Shows a newcomer round the match screen, one bubble a turn once the groups are settled. Silent in any later match.
class FirstGameBubbles {
 public:
  FirstGameBubbles(Client& client, base::Agent agent, kivo::Layout layout)
      : client_(client), agent_(std::move(agent)), layout_(std::move(layout)) {}

  void onGroup(int group);
  void onTurn(int player);

 private:
  void show(int id);

  Client& client_;
  base::Agent agent_;
  kivo::Layout layout_;
  std::set<int> shown_;
  int turnsSinceGroup_ = 0;
};

}  // namespace rozu
