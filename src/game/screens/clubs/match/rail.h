#pragma once

#include <optional>

#include "engine/ui/layout/layout.h"
#include "game/table/balls/hole.h"

namespace rozu {

struct Client;

/// Where the pocketed balls of a match gather: beside the table in a wide view, above it in a tall one, and nowhere
/// when there is no room.
class Rail {
 public:
  Rail(Client& client, base::Agent agent, const kivo::Layout& layout);
  Rail(const Rail&) = delete;
  Rail& operator=(const Rail&) = delete;

  /// Balls that drop together arrive one after another. The cue ball never does.
  void inHole(int number);

 private:
  base::Agent agent_;
  std::optional<Hole> hole_;
  int ballsOnTheirWay_ = 0;
};

}  // namespace rozu
