#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "base/signal.h"
#include "base/wall_clock.h"
#include "protocol/config/configs.h"
#include "server/accounts/account_store.h"
#include "server/accounts/records.h"

namespace server {

[[nodiscard]] Timestamp timestamp(const base::WallClock& clock);

/// The user id that `text` spells; refuses with kNoSuchUser if it spells none.
[[nodiscard]] UserId parseUserId(std::string_view text);

/// Every account. Nothing is cached, so what is read is always what is stored; a read costs some 20 microseconds.
/// An account that is handed out has had its endless scores moved on to the present week.
class Accounts {
 public:
  Accounts(Database& database, const protocol::Configs& configs, const base::WallClock& clock);

  /// A new guest with the welcome gifts. The ids below those of players are free for the asking.
  Account create(std::optional<UserId> reservedId = std::nullopt);

  [[nodiscard]] std::optional<Account> find(UserId user);
  /// Refuses with kNoSuchUser.
  [[nodiscard]] Account get(UserId user);

  /// What other players may see of an account (`publicRecord`), read without the rest: a friend list, however long,
  /// costs nothing here.
  [[nodiscard]] std::optional<protocol::PlayerRecord> findRecord(UserId user);
  /// Refuses with kNoSuchUser.
  [[nodiscard]] protocol::PlayerRecord record(UserId user);

  /// Lets `edit` change an account, adds the achievements which that earns, and commits: one transaction, with any
  /// SQL that `edit` runs, which writes nothing when nothing has changed. Refuses with kCannotAfford if a counter ends
  /// below 0. Returns the account as stored.
  /// `edit` may change other accounts, but not this one a second time.
  Account change(UserId user, const std::function<void(Account&)>& edit);

  /// (user, achievement id), once the change that earned it is committed.
  base::Signal<UserId, int> earned;

 private:
  void moveToPresentWeek(Account& account) const;
  void addEarnedAchievements(Account& account);

  Database& database_;
  const protocol::Configs& configs_;
  const base::WallClock& clock_;
  AccountStore store_;
};

}  // namespace server
