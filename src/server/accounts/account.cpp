/*
 * Reads holdings with 0 for what is absent, and sets a member of an account from two texts by way
 * of the field tables. The id is in none of those tables, so it cannot be set.
 */
#include "server/accounts/account.h"

#include "base/text.h"
#include "server/accounts/account_fields.h"

namespace server {

std::int64_t Holdings::of(std::int64_t key) const {
  const auto found = find(key);
  return found == end() ? 0 : found->second;
}

std::int64_t Holdings::sum() const {
  std::int64_t total = 0;
  for (const auto& [key, value] : *this) total += value;
  return total;
}

bool Account::set(std::string_view field, std::string_view value) {
  if (std::string* text = findField(*this, kTextFields, field)) {
    *text = value;
    return true;
  }
  const auto number = base::parseNumber<std::int64_t>(value);
  // Text members are dealt with above; whatever is left takes a whole number of at least 0.
  if (!number || *number < 0) return false;
  if (std::int64_t* counter = findField(*this, kNumberFields, field)) {
    *counter = *number;
    return true;
  }
  const auto path = base::split(field, '.');
  if (path.size() != 2) return false;
  Holdings* holdings = findField(*this, kHoldingsFields, path[0]);
  const auto key = base::parseNumber<std::int64_t>(path[1]);
  // Both halves are checked before the write, so a bad key adds no entry.
  if (holdings == nullptr || !key) return false;
  (*holdings)[*key] = *number;
  return true;
}

}  // namespace server
