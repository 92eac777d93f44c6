// The daily login reward. Days are those of the server's time zone, and a missed one starts the run over.

#include "protocol/messages/rewards.h"
#include "server/features/features.h"
#include "server/world.h"

namespace server {
namespace {

constexpr std::int64_t kSecondsPerDay = 86400;

std::int64_t today(const base::WallClock& clock) { return (clock.seconds() + clock.utcOffset()) / kSecondsPerDay; }

/// The day of the run, counted from 1, whose reward the player can collect now.
int dueDay(World& world, const Account& account) {
  // The lobby shows either the reward or the tutor's welcome, and a new player needs the welcome.
  require(account.guide.of(kFirstTableStep) != 0, kNotDue);

  Query last = world.database.query("SELECT date, day FROM checkins WHERE user = ?", account.id);
  if (!last.next()) return 1;
  const std::int64_t daysSince = today(world.clock) - last.integer(0);
  require(daysSince > 0, kNotDue);
  return daysSince == 1 ? static_cast<int>(last.integer(1) % std::ssize(world.configs.checkin.day)) + 1 : 1;
}

std::int64_t& counterOf(Account& account, protocol::RewardItem item) {
  if (item == protocol::RewardItem::Tickets) return account.ticket;
  return item == protocol::RewardItem::Chips ? account.gold : account.rmb;
}

void collect(World& world, Account& account) {
  const int day = dueDay(world, account);
  const protocol::DailyReward& reward = *world.configs.checkin.rewardOf(day);
  counterOf(account, reward.item) += reward.pay;
  world.database.run("REPLACE INTO checkins VALUES (?, ?, ?)", account.id, today(world.clock), day);
}

}  // namespace

void installCheckin(World& world) {
  world.database.define(
      "CREATE TABLE IF NOT EXISTS checkins (user INTEGER PRIMARY KEY, date INTEGER NOT NULL, day INTEGER NOT NULL)");

  world.commands.serve<protocol::CheckinCanCheckin>([&world](UserId user, const auto&) {
    return protocol::CheckinDay{.total = dueDay(world, world.accounts.get(user))};
  });
  world.commands.serve<protocol::CheckinCheckin>([&world](UserId user, const auto&) {
    world.accounts.change(user, [&](Account& account) { collect(world, account); });
  });
}

}  // namespace server
