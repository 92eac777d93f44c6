/*
 * Turns typed reports into an operation name and a list of texts for the phone's helper. Most
 * reports pass through logAndForward, which writes a log line first; forward drops the report when
 * there is no helper.
 */
#include "game/services/analytics.h"

#include <cmath>

#include <fmt/format.h>

#include "base/log.h"

namespace rozu {

void Analytics::sendEvent(Text category, Text action, Text label, Text value) const {
  logAndForward("sendEvent", {category, action, label, value});
}

void Analytics::setScreen(Text screen) const { logAndForward("setScreen2GA", {screen}); }

void Analytics::sendUserTiming(Text category, Text name, base::Seconds elapsed, Text label) const {
  // An elapsed time of 1.2341 seconds is 1234.1 milliseconds and goes out as "1235". The formatted
  // text is a temporary that lives until this call returns, which is long enough for the view of
  // it.
  logAndForward("sendUserTiming", {category, name, fmt::format("{:.0f}", std::ceil(elapsed * 1000)), label});
}

void Analytics::setUserID(Text userId) const {
  // Without a helper the id is not even logged, unlike an event or a screen.
  if (sdk_ != nullptr) logAndForward("setUserID", {userId});
}

void Analytics::sendTrasaction(Text transaction, Text affiliation, Text currency, Text revenue, Text shipping,
                               Text tax) const {
  // Transactions and items go straight to forward and leave no line in the log.
  forward("sendTrasaction", {transaction, affiliation, currency, revenue, shipping, tax});
}

void Analytics::sendItem(Text transaction, Text product, Text name, Text category, Text currency, Text price,
                         Text quantity) const {
  forward("sendItem", {transaction, product, name, category, currency, price, quantity});
}

void Analytics::sendSocial(Text network, Text action, Text target) const {
  logAndForward("sendSocial", {network, action, target});
}

std::optional<std::string> Analytics::getCampaignSource() const {
  return sdk_ != nullptr ? sdk_->campaignSource() : std::nullopt;
}

void Analytics::logAndForward(Text operation, const std::vector<Text>& texts) const {
  base::log("[gms] {}: {}", operation, fmt::join(texts, " | "));
  forward(operation, texts);
}

void Analytics::forward(Text operation, const std::vector<Text>& texts) const {
  // The views are good for the length of this call only, so a helper that keeps a text must copy
  // it.
  if (sdk_ != nullptr) sdk_->report(operation, texts);
}

}  // namespace rozu
