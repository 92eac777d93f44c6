#pragma once

#include <functional>

#include "base/agent.h"

namespace rozu {

struct Client;

enum class Stake {
  Held,
  /// Held, now that gems have been exchanged for the missing chips.
  Exchanged,
  /// The exchange was declined or refused, or the top-up has closed. Whatever that bought, the player must ask again.
  Short,
};

/// Finds out whether the player can stake a match in `club`. With enough chips it answers at once. Otherwise it offers
/// to exchange gems for the rest or, if the gems are too few as well, opens the chip top-up. Lock the screen first.
/// There is no answer once `agent` has ended.
void checkStake(Client& client, const base::Agent& agent, int club, const std::function<void(Stake)>& answer);

}  // namespace rozu
