#pragma once

#include <functional>
#include <optional>
#include <string>

namespace rozu {

/// The phone's push messages and local notifications.
class PushSdk {
 public:
  using OnRegistered = std::function<void(const std::optional<std::string>& error, const std::string& token)>;

  virtual ~PushSdk() = default;

  virtual void registerDevice(OnRegistered onResult) = 0;
  /// The token of an earlier registration.
  [[nodiscard]] virtual std::optional<std::string> getRegistrationId() const = 0;
  /// The action of the notification that launched the app. It is handed out once.
  [[nodiscard]] virtual std::optional<std::string> getFutureActionJson() = 0;
  /// Schedules a notification `delay` milliseconds from now.
  virtual void postAlarmNotification(const std::string& json) = 0;
  virtual void deleteAlarm(const std::string& id) = 0;
};

}  // namespace rozu
