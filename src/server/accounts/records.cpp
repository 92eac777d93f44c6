/*
 * Turns a stored account into the records that are sent to players. The owner's record starts from
 * the public one and adds the purse, the remaining holdings and the timers. Stored moments leave
 * here as amounts relative to `now`, so the receiver need not share the server's clock.
 */
#include "server/accounts/records.h"

#include <algorithm>
#include <limits>

namespace server {
namespace {

int narrow(std::int64_t count) {
  // Caps a count at the largest int, where a plain cast could turn it negative. Small values pass
  // unchanged.
  return static_cast<int>(std::min<std::int64_t>(count, std::numeric_limits<int>::max()));
}

}  // namespace

protocol::PlayerRecord publicRecord(const Account& account) {
  protocol::PlayerRecord record;
  record._id = std::to_string(account.id);
  record.nickname = account.nickname;
  // Without a bound id the record has no Facebook part at all, even if a name or location is
  // stored.
  if (!account.facebookId.empty()) {
    record.facebook.emplace().id = account.facebookId;
    // Screens prefer the Facebook name to the nickname, so it must give way to one that the player has chosen.
    if (account.nickname.starts_with('*') && !account.facebookName.empty())
      record.facebook->name = account.facebookName;
    if (!account.facebookLocation.empty()) record.facebook->location = {account.facebookLocation};
  }
  record.level = narrow(account.level);
  record.gold = account.gold;
  record.current_icon = narrow(account.current_icon);
  record.current_cue = narrow(account.current_cue);
  record.schoolstars = narrow(account.schoolstar.sum());
  record.schoolaward = toWire(account.schoolaward);
  record.challengeScore = {{.curscore = narrow(account.curscore), .lastscore = narrow(account.lastscore)}};
  record.info = {.win = narrow(account.win),
                 .total = narrow(account.total),
                 .perfect = narrow(account.perfect),
                 .win_con = narrow(account.win_con),
                 .inhole = narrow(account.inhole)};
  return record;
}

std::vector<std::string> friendIds(const Account& account) {
  std::vector<std::string> ids;
  for (const auto& [user, listed] : account.friends) ids.push_back(std::to_string(user));
  return ids;
}

protocol::UserSnapshot ownRecord(const Account& account, const protocol::EnergyConfig& energy, Timestamp now) {
  protocol::UserSnapshot record;
  // Assigns only the base part, so both records agree on everything public.
  static_cast<protocol::PlayerRecord&>(record) = publicRecord(account);
  record.exp = narrow(account.exp);
  record.rmb = account.rmb;
  record.ticket = narrow(account.ticket);
  // Energy is full() less the milliseconds still to wait: with full() at 1000 and 300 to go it is
  // 700. A moment already past would give more than full() and is clamped, as is one too far off,
  // to 0.
  record.energy = std::clamp<std::int64_t>(energy.full() - (account.energyFullAt - now), 0, energy.full());
  record.energy_ext = narrow(account.energy_ext);
  // The wait in milliseconds, or 0 once the moment has come.
  record.drawGoldTime = std::max<Timestamp>(account.drawGoldAt - now, 0);
  record.fbShareAward = narrow(account.fbShareAward);
  record.skill = toWire(account.skill);
  record.cue = toWire(account.cue);
  record.icon = toWire(account.icon);
  record.video = toWire(account.video);
  record.guide = toWire<bool>(account.guide);
  record.achievement = toWire(account.achievement);
  record.schoolpack = toWire(account.schoolpack);
  record.friend_ = friendIds(account);
  for (const auto& [factor, endsAt] : account.offerEndsAt) {
    // Ended offers stay in the account but are left out here.
    if (endsAt <= now) continue;
    record.ticketmulti[narrow(factor)] = 1;
    // Sent in seconds with their fraction: 90500 milliseconds left become 90.5.
    record.ticketmultie[narrow(factor)] = static_cast<double>(endsAt - now) / kMillisPerSecond;
  }
  return record;
}

}  // namespace server
