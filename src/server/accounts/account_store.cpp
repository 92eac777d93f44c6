/*
 * Keeps accounts in two tables: one row each for the text and number members, and one row per
 * entry of their holdings. The field tables drive it all: the constructor makes a column of each
 * entry and builds the SQL in that order, and loading and saving walk the same tables in the same
 * order. Saving compares two states of an account, so that only changed holdings are written.
 */
#include "server/accounts/account_store.h"

#include <vector>

#include <fmt/format.h>

#include "server/accounts/account_fields.h"

namespace server {
namespace {

/// Ids double as guest numbers, and "Guest1001" reads better than "Guest1".
constexpr UserId kFirstUserId = 1001;

void ensureColumn(Database& database, std::string_view name, std::string_view type) {
  // ALTER TABLE fails on a column that exists already, so it is looked for first.
  if (database.query("SELECT 1 FROM pragma_table_info('accounts') WHERE name = ?", name).next()) return;
  database.define(fmt::format("ALTER TABLE accounts ADD COLUMN {} {}", name, type));
}

}  // namespace

AccountStore::AccountStore(Database& database) : database_(database) {
  // Gathers the names in the order texts, then numbers. Reading and binding go by position and
  // rely on it.
  std::vector<std::string_view> columns;
  database.transact([&] {
    database.define(R"(
      CREATE TABLE IF NOT EXISTS accounts (id INTEGER PRIMARY KEY);
      CREATE TABLE IF NOT EXISTS holdings (
        user INTEGER NOT NULL, kind TEXT NOT NULL, key INTEGER NOT NULL, value INTEGER NOT NULL,
        PRIMARY KEY (user, kind, key)) WITHOUT ROWID;)");
    for (const auto& field : kTextFields) {
      ensureColumn(database, columns.emplace_back(field.name), "TEXT NOT NULL DEFAULT ''");
    }
    for (const auto& field : kNumberFields) {
      ensureColumn(database, columns.emplace_back(field.name), "INTEGER NOT NULL DEFAULT 0");
    }
  });
  selectSql_ = fmt::format("SELECT {} FROM accounts WHERE id = ?", fmt::join(columns, ", "));
  // The separator supplies all but the last placeholder: columns a and b give "SET a = ?, b = ?
  // WHERE id = ?".
  updateSql_ = fmt::format("UPDATE accounts SET {} = ? WHERE id = ?", fmt::join(columns, " = ?, "));
}

UserId AccountStore::insert(std::optional<UserId> reservedId) {
  if (reservedId) {
    database_.run("INSERT INTO accounts (id) VALUES (?)", *reservedId);
  } else {
    // max(id) is null in an empty table, which coalesce turns into 0; the larger of 1 and 1001 is
    // then taken. Reserved ids below 1001 do not shift this, and after 1005 comes 1006.
    database_.run("INSERT INTO accounts (id) SELECT max(coalesce(max(id), 0) + 1, ?) FROM accounts", kFirstUserId);
  }
  return database_.lastInsertedId();
}

std::optional<Account> AccountStore::load(UserId user) {
  auto account = loadRow(user);
  if (account) {
    Query held = database_.query("SELECT kind, key, value FROM holdings WHERE user = ?", user);
    addHeld(*account, held);
  }
  return account;
}

std::optional<Account> AccountStore::load(UserId user, std::span<const std::string_view> kinds) {
  auto account = loadRow(user);
  // Without an account the loop runs over an empty span, so the optional is not dereferenced.
  for (const std::string_view kind : account ? kinds : std::span<const std::string_view>()) {
    Query held = database_.query("SELECT kind, key, value FROM holdings WHERE user = ? AND kind = ?", user, kind);
    addHeld(*account, held);
  }
  return account;
}

std::optional<Account> AccountStore::loadRow(UserId user) {
  Query row = database_.query(selectSql_, user);
  if (!row.next()) return std::nullopt;
  Account account{.id = user};
  // Runs on through both loops, since the number columns follow the text columns in the SELECT.
  int column = 0;
  for (const auto& field : kTextFields) account.*field.member = row.text(column++);
  for (const auto& field : kNumberFields) account.*field.member = row.integer(column++);
  return account;
}

void AccountStore::addHeld(Account& account, Query& held) {
  while (held.next()) {
    // Rows of a kind that no field bears are passed over.
    if (Holdings* holdings = findField(account, kHoldingsFields, held.text(0))) {
      holdings->emplace(held.integer(1), held.integer(2));
    }
  }
}

// `before` must match what is stored: holdings equal in both states are taken to be in the table
// already.
void AccountStore::save(const Account& before, const Account& after) {
  Query update = database_.query(updateSql_);
  for (const auto& field : kTextFields) update.bind(after.*field.member);
  for (const auto& field : kNumberFields) update.bind(after.*field.member);
  // The id fills the last placeholder, after all the columns.
  update.bind(before.id);
  update.next();
  for (const auto& field : kHoldingsFields) {
    saveHoldings(before.id, field.name, before.*field.member, after.*field.member);
  }
}

void AccountStore::saveHoldings(UserId user, std::string_view kind, const Holdings& before, const Holdings& after) {
  for (const auto& [key, value] : before) {
    if (after.contains(key)) continue;
    database_.run("DELETE FROM holdings WHERE user = ? AND kind = ? AND key = ?", user, kind, key);
  }
  for (const auto& [key, value] : after) {
    // of() gives 0 for an absent key too, so contains() is needed for a new entry that holds 0 to
    // be stored.
    if (before.contains(key) && before.of(key) == value) continue;
    database_.run("REPLACE INTO holdings VALUES (?, ?, ?, ?)", user, kind, key, value);
  }
}

}  // namespace server
