#include "game/screens/rewards/spin/offer_banner.h"

#include <algorithm>

#include <fmt/core.h>

#include "game/net/user_info.h"
#include "game/screens/rewards/spin/prizes.h"
#include "protocol/config/spin.h"

namespace rozu {
namespace {

constexpr const char* kStyle = "left20white";

}  // namespace

OfferBanner::OfferBanner(UserInfo& userinfo, kivo::Layout layout) : userinfo_(userinfo), layout_(std::move(layout)) {
  layout_.write("font_allprizes", "ALL PRIZES.", kStyle);
  refresh();
}

void OfferBanner::refresh() {
  // The flag of an offer that ran out on another screen is still set; its seconds tell the truth.
  for (const int factor : protocol::kOfferFactors) userinfo_.ticketmulti[factor] = userinfo_.ticketmultie[factor] > 0;
  const int factor = offerFactor(userinfo_);
  layout_.show("font_allprizes", factor != 1);
  layout_.show("layer_double", factor == 2);
  layout_.show("layer_triple", factor == 3);
  layout_.show("layer_hint", factor == 1);

  stopCountdown();
  showCountdown(true);
  if (factor == 1) return;
  secondsLeft_ = static_cast<int>(std::min<double>(userinfo_.ticketmultie[factor], protocol::kOfferSeconds));
  countdown_ = layout_.agent().setInterval(1, [this] { tick(); });
  // The full time shows at once and for one second, as every later one does.
  tick();
}

void OfferBanner::stopCountdown() {
  countdown_.cancel();
  layout_.write("font_timer", "", kStyle);
}

void OfferBanner::tick() {
  if (secondsLeft_ == 0) {
    endOffers(userinfo_);
    return refresh();
  }
  writeTime();
  --secondsLeft_;
}

void OfferBanner::writeTime() const {
  layout_.write("font_timer", fmt::format("{:02}:{:02}", secondsLeft_ / 60, secondsLeft_ % 60), kStyle);
}

}  // namespace rozu
