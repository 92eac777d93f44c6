#pragma once

#include "base/agent.h"
#include "engine/ui/layout/layout.h"

namespace rozu {

struct Client;

/// The five life icons of "mode_ingamechallenge". Counts are held within 0 to 5.
class LifeRow {
 public:
  LifeRow(Client& client, base::Agent agent, kivo::Layout layout, int lives);

  /// Shows that many at once.
  void set(int lives);
  /// The same with a flourish on the highest slot that changes.
  void changeTo(int lives);

 private:
  void showIcons(int count) const;

  Client& client_;
  base::Agent agent_;
  kivo::Layout layout_;
  /// What the row shows once its effect is over.
  int life_num_ = 0;
  base::Agent effectAgent_;
};

}  // namespace rozu
