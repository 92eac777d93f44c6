/*
 * Stands in for the push service by writing alarm requests to a journal instead of scheduling
 * them. Registration goes through the agent's timer, and a launch action is read from a file that
 * is removed as it is taken.
 */
#pragma once

#include "game/services/phone/push_sdk.h"
#include "game/services/sandbox/journal.h"

namespace rozu::sandbox {

/// Writes down the alarms that a phone would schedule.
class Notifications final : public PushSdk {
 public:
  Notifications(const Environment& environment, base::Agent agent)
      : environment_(environment), agent_(std::move(agent)), alarms_(environment, kAlarmLogUri) {}

  void registerDevice(OnRegistered onResult) override;
  [[nodiscard]] std::optional<std::string> getRegistrationId() const override { return token_; }
  [[nodiscard]] std::optional<std::string> getFutureActionJson() override;
  void postAlarmNotification(const std::string& json) override { alarms_.add("post", {json}); }
  void deleteAlarm(const std::string& id) override { alarms_.add("delete", {id}); }

 private:
  const Environment& environment_;
  base::Agent agent_;
  Journal alarms_;
  // Empty until the timer of registerDevice has run, so getRegistrationId gives nothing before
  // that.
  std::optional<std::string> token_;
};

}  // namespace rozu::sandbox
