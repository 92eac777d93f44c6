#pragma once

#include "protocol/config/progress.h"
#include "protocol/messages/user.h"
#include "server/accounts/account.h"

namespace server {

/// What other players may see of an account. Of its holdings, it reads only those of kShownHoldings.
[[nodiscard]] protocol::PlayerRecord publicRecord(const Account& account);

/// The holdings that a public record shows, by their stored names.
inline constexpr std::string_view kShownHoldings[] = {"schoolstar", "schoolaward"};

/// What its owner sees at `now`.
[[nodiscard]] protocol::UserSnapshot ownRecord(const Account& account, const protocol::EnergyConfig& energy,
                                               Timestamp now);

[[nodiscard]] std::vector<std::string> friendIds(const Account& account);

/// Holdings in the form in which they travel.
template <class Value = int>
[[nodiscard]] std::map<int, Value> toWire(const Holdings& holdings) {
  std::map<int, Value> map;
  for (const auto& [key, value] : holdings) map.emplace(static_cast<int>(key), static_cast<Value>(value));
  return map;
}

}  // namespace server
