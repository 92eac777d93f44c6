/*
 * Passes push and notification calls from the game to the phone's SDK, and sends the device's
 * token out over the network. The constructor settles once whether there is an SDK to use; where
 * it leaves sdk_ null, the calls do nothing or return nothing. A fresh registration and a
 * remembered token both end in the same bind call.
 */
#include "game/services/push/push_bridge.h"

#include "base/log.h"
#include "game/net/network.h"
#include "game/services/phone/phone.h"
#include "game/services/phone/push_sdk.h"

namespace rozu {
namespace {

constexpr int kFirstVersionWithPush = 10;

}  // namespace

PushBridge::PushBridge(const ServiceEnvironment& environment, int googleVersionCode) : environment_(environment) {
  if (environment.os != kivo::Os::Android) return;
  if (googleVersionCode >= kFirstVersionWithPush) {
    sdk_ = &environment.phone.gcm();
  } else {
    base::log("GCM need GoogleVersionCode {}, now is :{}", kFirstVersionWithPush, googleVersionCode);
  }
}

void PushBridge::registerDevice() {
  if (sdk_ == nullptr) return;
  // The callback captures this, so the bridge must still exist when the registration is answered.
  sdk_->registerDevice([this](const std::optional<std::string>& error, const std::string& token) {
    error ? base::log("[gcm] not registered: {}", *error) : bind(token);
  });
}

void PushBridge::getRegistrationId() {
  if (const auto token = sdk_ != nullptr ? sdk_->getRegistrationId() : std::nullopt) bind(*token);
}

void PushBridge::bind(const std::string& token) { environment_.network.gcm.bind(token, environment_.osLocale); }

std::optional<std::string> PushBridge::getFutureActionJson() {
  return sdk_ != nullptr ? sdk_->getFutureActionJson() : std::nullopt;
}

void PushBridge::postJson(const std::string& json) {
  if (sdk_ != nullptr) sdk_->postAlarmNotification(json);
}

void PushBridge::deleteAlarm(const std::string& id) {
  if (sdk_ != nullptr) sdk_->deleteAlarm(id);
}

}  // namespace rozu
