#pragma once

#include "base/agent.h"
#include "engine/host/node.h"

namespace base {
class Random;
}

namespace kivo {
class Engine;
}

namespace rozu {

/// The rail that pocketed balls roll down. Its channel runs straight down from the origin of its node; the first ball
/// rests at y = 418 and each later one a ball's width above the last.
class Hole {
 public:
  enum class Entry {
    FromAbove,
    /// Along y = 0, from x = -60.
    FromLeft,
  };

  Hole(kivo::Engine& engine, base::Random& random, const kivo::Node& stage, base::Agent agent, Entry entry);

  void addBall(int number);
  /// Lays the ball where it would come to rest, at once, turned at random.
  void addBallStatic(int number);
  void remove() const { node_.remove(); }

 private:
  kivo::Engine& engine_;
  base::Random& random_;
  kivo::Node node_;
  base::Agent agent_;
  Entry entry_;
  int count_ = 0;
};

}  // namespace rozu
