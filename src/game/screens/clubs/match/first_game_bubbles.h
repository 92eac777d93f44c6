#pragma once

#include <set>

#include "engine/ui/layout/layout.h"

namespace rozu {

struct Client;

/// Shows a newcomer round the match screen, one bubble a turn once the groups are settled, in the `guided` match that
/// the server granted. Silent in any other.
class FirstGameBubbles {
 public:
  FirstGameBubbles(Client& client, base::Agent agent, kivo::Layout layout, bool guided)
      : client_(client), agent_(std::move(agent)), layout_(std::move(layout)), guided_(guided) {}

  void onGroup(int group);
  void onTurn(int player);

 private:
  void show(int id);

  Client& client_;
  base::Agent agent_;
  kivo::Layout layout_;
  bool guided_;
  std::set<int> shown_;
  int turnsSinceGroup_ = 0;
};

}  // namespace rozu
