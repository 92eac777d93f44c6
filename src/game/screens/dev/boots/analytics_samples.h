#pragma once

namespace protocol {
struct ShopCatalogue;
}

namespace rozu {

class Analytics;

/// Sends one of each kind of report about play and the shop, for trying out the analytics service.
void sendAnalyticsSamples(const Analytics& analytics, const protocol::ShopCatalogue& shop);

}  // namespace rozu
