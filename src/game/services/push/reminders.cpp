/*
 * Turns notification templates into scheduled notifications, and reads the action of the one that
 * launched the app. Ticket and energy templates get a delay, and the tickets an id, before they go
 * to the bridge as JSON; the two day templates go out as they stand. A launch action travels the
 * other way, from the bridge through parsing to a challenge offer. A template that cannot be read
 * is skipped with a warning.
 */
#include "game/services/push/reminders.h"

#include <array>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/log.h"
#include "game/net/network.h"
#include "game/services/push/push_bridge.h"
#include "protocol/codec.h"

namespace rozu {
namespace {

constexpr std::int64_t kHour = 3600;
constexpr int kHoursPerDay = 24;
constexpr std::int64_t kDay = kHoursPerDay * kHour;
constexpr int kNoon = 12;
constexpr int kEvening = 18;

/// The hours from local `hour` to the two ticket reminders.
std::array<int, 2> hoursToTicketReminders(int hour) {
  // Hour 7 gives 5 and 11, hour 15 gives 3 and 21 with the evening first, and hour 19 gives 17 and
  // 23, both on the next day.
  if (hour <= kNoon) return {kNoon - hour, kEvening - hour};
  if (hour < kEvening) return {kEvening - hour, kHoursPerDay + kNoon - hour};
  return {kHoursPerDay + kNoon - hour, kHoursPerDay + kEvening - hour};
}

struct LaunchChallenge {
  std::string userid;
  std::optional<int> clubId;
  PROTOCOL_FIELDS(userid, clubId);
};

std::optional<LaunchChallenge> readChallenge(std::string_view json) {
  const auto action = protocol::JsonDocument::parse(json);
  if (!action || action->root()["type"].text() != "friend") return std::nullopt;
  const protocol::JsonView data = action->root()["data"];
  // The data is either an object or a string that itself holds JSON, which needs a second parse.
  if (const auto text = data.text()) return protocol::fromJson<LaunchChallenge>(*text);
  return protocol::decodeAs<LaunchChallenge>(data);
}

}  // namespace

void Reminders::init() {
  for (const std::string_view name : {"day4", "day7"}) {
    if (const auto description = readTemplate(name)) bridge_.postJson(*description);
  }
  ticketTip();
}

void Reminders::pause() {
  energyTip();
  ticketTip();
}

void Reminders::start() {
  // The action keeps for the main menu, which asks again.
  if (!environment_.network.session.logined()) return;
  // Asking uses the action up, even one of another type. A challenge without a clubId counts as
  // club 1.
  if (const auto challenge = readChallenge(bridge_.getFutureActionJson().value_or(""))) {
    environment_.network.pushes.offerNotifiedChallenge(challenge->userid, challenge->clubId.value_or(1));
  }
}

void Reminders::ticketTip() {
  const std::int64_t now = environment_.clock.seconds();
  // The outer modulo gives 0 instead of a whole day when it is exactly midnight UTC.
  const std::int64_t toMidnight = (kDay - now % kDay) % kDay;
  const std::int64_t localMidnight = now + toMidnight + environment_.clock.utcOffsetAt(now + toMidnight);
  const auto hours = hoursToTicketReminders(static_cast<int>(localMidnight % kDay / kHour));
  post("ticket", static_cast<base::Seconds>(toMidnight + hours[0] * kHour), "20001");
  post("ticket", static_cast<base::Seconds>(toMidnight + hours[1] * kHour), "20002");
}

void Reminders::energyTip() {
  const UserInfo& userinfo = environment_.network.userinfo;
  if (!userinfo.loaded() || userinfo.energy_num >= kMaxEnergyPoints) return;
  // energy_time covers the next point, so only those after it cost a full interval: three points
  // below the maximum means energy_time plus two intervals.
  const int pointsAfterNext = kMaxEnergyPoints - 1 - userinfo.energy_num;
  post("energy", userinfo.energy_time + pointsAfterNext * kSecondsPerEnergyPoint);
}

std::optional<std::string> Reminders::readTemplate(std::string_view name) const {
  const std::string uri = fmt::format("res://data/notification/{}.js", name);
  const auto text = environment_.files.read(uri);
  if (text) return text->substr(0, text->find('\n'));
  base::warn("Cannot read uri{}", uri);
  return std::nullopt;
}

void Reminders::post(std::string_view name, base::Seconds delay, std::optional<std::string_view> id) {
  const auto text = readTemplate(name);
  if (!text) return;
  auto description = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (!description.is_object()) return base::warn("The notification template {} is malformed", name);
  // Seconds become whole milliseconds in a string, rounded up so that it never fires early: 2.5005
  // gives "2501".
  description["delay"] = fmt::format("{:.0f}", std::ceil(delay * 1000));
  if (id) description["id"] = *id;
  bridge_.postJson(description.dump());
}

}  // namespace rozu
