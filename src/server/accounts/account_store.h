#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "server/accounts/account.h"
#include "server/store/database.h"

namespace server {

/// Accounts as rows. It knows no rules; those are in Accounts.
class AccountStore {
 public:
  /// Creates the tables, and the columns that an older file lacks.
  explicit AccountStore(Database& database);

  /// Makes an empty row and returns its id.
  UserId insert(std::optional<UserId> reservedId);
  [[nodiscard]] std::optional<Account> load(UserId user);
  /// The row, and of the holdings only those named in `kinds`; the others are left empty.
  [[nodiscard]] std::optional<Account> load(UserId user, std::span<const std::string_view> kinds);
  /// Writes the row, and the holdings that differ from `before`. Call it inside a transaction.
  void save(const Account& before, const Account& after);

 private:
  std::optional<Account> loadRow(UserId user);
  void addHeld(Account& account, Query& held);
  void saveHoldings(UserId user, std::string_view kind, const Holdings& before, const Holdings& after);

  Database& database_;
  std::string selectSql_;
  std::string updateSql_;
};

}  // namespace server
