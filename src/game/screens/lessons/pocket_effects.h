#pragma once

#include <array>

#include "engine/ui/layout/layout.h"
#include "physics/geometry.h"
#include "physics/step.h"

namespace rozu {

class PoolChallenge;
struct Client;

/// A lesson's answer to a ball that drops: a closed pocket refuses it, and an open one cheers the right ball.
class PocketEffects {
 public:
  /// `layout` holds the piece `lessonMarks`. Follows the shots of `game` for as long as that lasts.
  PocketEffects(Client& client, kivo::Layout layout, PoolChallenge& game);
  PocketEffects(const PocketEffects&) = delete;
  PocketEffects& operator=(const PocketEffects&) = delete;

 private:
  struct Pocket {
    kivo::Effect goal;
    kivo::Effect refusal;
  };

  void onDrop(const physics::Pocketing& drop);
  void refuse(int pocket);
  void cheer(int pocket);

  Client& client_;
  kivo::Layout layout_;
  PoolChallenge& game_;
  std::array<Pocket, physics::kPocketCount> pockets_;
};

}  // namespace rozu
