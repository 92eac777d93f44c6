/*
 * Creates, reads and changes accounts by the rules of the game, on top of the store. Each read
 * moves the endless scores to the present week in memory only. A change edits a copy, refuses it
 * if a counter has fallen below 0, adds the achievements now earned and saves the difference, all
 * in one transaction; `earned` fires after the commit.
 */
#include "server/accounts/accounts.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "base/text.h"
#include "server/accounts/account_fields.h"
#include "server/commands/refusal.h"

namespace server {
namespace {

bool isSolvent(const Account& account) {
  // Covers every number column; among the holdings, only chalks are checked.
  const auto counterHolds = [&](const auto& field) { return account.*field.member >= 0; };
  const auto stockHolds = [](const auto& chalk) { return chalk.second >= 0; };
  return std::ranges::all_of(kNumberFields, counterHolds) && std::ranges::all_of(account.skill, stockHolds);
}

// Summing counts the holdings that keep 1 under each thing owned or done; for lesson stars it adds
// up the best results.
std::int64_t measure(const Account& account, protocol::Measure what) {
  using enum protocol::Measure;
  switch (what) {
    case Wins:
      return account.win;
    case Matches:
      return account.total;
    case WinStreak:
      return account.win_con;
    case Clearances:
      return account.perfect;
    case BallsPotted:
      return account.inhole;
    case Level:
      return account.level;
    case LessonStars:
      return account.schoolstar.sum();
    case LessonCups:
      return account.schoolaward.sum();
    case EndlessScore:
      return account.curscore;
    case Cues:
      return account.cue.sum();
    case Avatars:
      return account.icon.sum();
    case Friends:
      return account.friends.sum();
  }
  return 0;
}

}  // namespace

// The clock's seconds become whole milliseconds, rounded to the nearest: 12.3456 gives 12346.
Timestamp timestamp(const base::WallClock& clock) { return std::llround(clock.now() * kMillisPerSecond); }

UserId parseUserId(std::string_view text) {
  const auto user = base::parseNumber<UserId>(text);
  if (!user) throw Refusal(kNoSuchUser);
  return *user;
}

Accounts::Accounts(Database& database, const protocol::Configs& configs, const base::WallClock& clock)
    : database_(database), configs_(configs), clock_(clock), store_(database) {}

Account Accounts::create(std::optional<UserId> reservedId) {
  const auto& welcome = configs_.checkin.welcome;
  Account account{.createdAt = timestamp(clock_), .gold = welcome.gold, .rmb = welcome.rmb, .ticket = welcome.ticket};
  // Every kind gets an entry even at 0, so the owner's record lists them all.
  for (int chalk = 1; chalk <= protocol::kChalkKinds; ++chalk) account.skill[chalk] = 0;
  account.cue[protocol::kStarterCue] = 1;
  for (const protocol::Goods& avatar : configs_.shop.icon) {
    if (avatar.cost == 0) account.icon[avatar.id.number()] = 1;
  }
  account.schoolpack[1] = 1;

  database_.transact([&] {
    // The row comes first because the nickname needs its id: 1001 becomes "*1001". Saving against
    // a blank account then writes every holding set above.
    account.id = store_.insert(reservedId);
    account.nickname = fmt::format("*{}", account.id);
    store_.save({.id = account.id}, account);
  });
  return account;
}

std::optional<Account> Accounts::find(UserId user) {
  auto account = store_.load(user);
  if (account) moveToPresentWeek(*account);
  return account;
}

Account Accounts::get(UserId user) {
  auto account = find(user);
  if (!account) throw Refusal(kNoSuchUser);
  return std::move(*account);
}

std::optional<protocol::PlayerRecord> Accounts::findRecord(UserId user) {
  auto shown = store_.load(user, kShownHoldings);
  if (!shown) return std::nullopt;
  // Works on a partly loaded account, as it touches number members only.
  moveToPresentWeek(*shown);
  return publicRecord(*shown);
}

protocol::PlayerRecord Accounts::record(UserId user) {
  auto record = findRecord(user);
  if (!record) throw Refusal(kNoSuchUser);
  return std::move(*record);
}

Account Accounts::change(UserId user, const std::function<void(Account&)>& edit) {
  // The scores are moved to the present week before the copy is made, so a new week alone counts
  // as no change and is not written.
  const Account before = get(user);
  Account after = before;
  database_.transact([&] {
    edit(after);
    // Checked before the save, so a refused edit never reaches it.
    require(isSolvent(after), kCannotAfford);
    addEarnedAchievements(after);
    if (after != before) store_.save(before, after);
  });
  return after;
}

void Accounts::moveToPresentWeek(Account& account) const {
  const auto& rules = configs_.challenge;
  // Whole weeks since the offset: with an offset of 100 and weeks of 1000 seconds, second 3250
  // lies in week 3.
  const std::int64_t week = (clock_.seconds() - rules.weekOffsetSeconds) / rules.weekSeconds;
  if (week <= account.scoreWeek) return;
  // A score of 40 from week 7 becomes the last score in week 8; if the account is next read in
  // week 9, both scores are 0.
  account.lastscore = week == account.scoreWeek + 1 ? account.curscore : 0;
  account.curscore = 0;
  account.scoreWeek = week;
}

void Accounts::addEarnedAchievements(Account& account) {
  for (const protocol::Achievement& entry : configs_.achievement.entries) {
    // An entry exists whether the reward waits or is claimed, so no achievement is earned twice,
    // even if its measure drops and rises again.
    if (account.achievement.contains(entry.id) || measure(account, entry.measure) < entry.goal) continue;
    account.achievement[entry.id] = 1;
    // Captures copies of the ids, because the account being edited may be gone when this runs.
    database_.afterCommit([this, user = account.id, id = entry.id] { earned(user, id); });
  }
}

}  // namespace server
