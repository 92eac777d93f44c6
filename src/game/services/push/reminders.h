#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/services/environment.h"

namespace rozu {

class PushBridge;

/// Schedules the notifications that call the player back, from the templates in "res://data/notification/", and
/// carries out the one that launched the app.
class Reminders {
 public:
  Reminders(const ServiceEnvironment& environment, PushBridge& bridge) : environment_(environment), bridge_(bridge) {}

  /// After a login and on every return to the foreground: the fourth day, the seventh day and the tickets.
  void init();
  /// On going to the background: full energy and the tickets.
  void pause();
  /// Opens the challenge banner if a friend's challenge launched the app.
  void start();
  /// At local noon and 18:00, the first two after the next midnight UTC.
  void ticketTip();

 private:
  void energyTip();
  [[nodiscard]] std::optional<std::string> readTemplate(std::string_view name) const;
  void post(std::string_view name, base::Seconds delay, std::optional<std::string_view> id = std::nullopt);

  const ServiceEnvironment& environment_;
  PushBridge& bridge_;
};

}  // namespace rozu
