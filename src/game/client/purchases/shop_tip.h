#pragma once

#include <cstdint>

#include "base/agent.h"
#include "game/shell/routes/route.h"
#include "protocol/config/shop_catalogue.h"

// Prompts that sell one thing on the spot. Exactly one of `ok` and `cancel` runs, and neither once `agent` has ended.
namespace rozu {

struct Client;

/// What `buyNow` asks for: "REFRESH", "RETRY" or "VIDEO".
enum class QuickBuy { Refresh = 1, Retry, Video };

/// Sells a row of the catalogue's `endless` or `video`. The dialog stays through a refusal, and through the top-up that
/// a short balance opens. At `ok` the record shows the purchase, though `updateInfoEvent` has not been fired.
void buyNow(Client& client, QuickBuy kind, const base::Agent& agent, const protocol::Goods& goods, routes::Callback ok,
            routes::Callback cancel = {});

/// "CHIP DEFICIENCY": turns `gems` into chips at the rate of `exchange`, the catalogue's `buy`. The record shows the
/// exchange only after its next refresh. `cancel` also follows a refusal.
void payNow(Client& client, const base::Agent& agent, const protocol::Goods& exchange, std::int64_t gems,
            routes::Callback ok, routes::Callback cancel = {});

}  // namespace rozu
