#pragma once

#include <optional>
#include <string>

#include "game/services/environment.h"

namespace rozu {

class PushSdk;

/// Push messages and local notifications. It does nothing but on an Android host that is new enough.
class PushBridge {
 public:
  PushBridge(const ServiceEnvironment& environment, int googleVersionCode);

  /// Registers the device, and binds its token to the player's account.
  void registerDevice();
  /// Binds the token of an earlier registration, if there is one.
  void getRegistrationId();

  /// The action of the notification that launched the app, once.
  [[nodiscard]] std::optional<std::string> getFutureActionJson();
  /// Schedules the notification that a JSON object describes.
  void postJson(const std::string& json);
  void deleteAlarm(const std::string& id);

 private:
  void bind(const std::string& token);

  const ServiceEnvironment& environment_;
  PushSdk* sdk_ = nullptr;
};

}  // namespace rozu
