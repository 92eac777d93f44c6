#pragma once

#include <string_view>

#include "server/accounts/account.h"

namespace server {

/// A member of Account under the name by which it is stored. A stored name never changes.
template <class Value>
struct AccountField {
  std::string_view name;
  Value Account::*member;
};

/// Columns of the table `accounts`. One that an older file lacks is added at start, holding 0 or the empty text.
inline constexpr AccountField<std::string> kTextFields[] = {
    {"nickname", &Account::nickname},
    {"facebookId", &Account::facebookId},
    {"facebookName", &Account::facebookName},
    {"facebookLocation", &Account::facebookLocation},
};

inline constexpr AccountField<std::int64_t> kNumberFields[] = {
    {"createdAt", &Account::createdAt},
    {"gold", &Account::gold},
    {"rmb", &Account::rmb},
    {"ticket", &Account::ticket},
    {"level", &Account::level},
    {"exp", &Account::exp},
    {"energyFullAt", &Account::energyFullAt},
    {"energy_ext", &Account::energy_ext},
    {"drawGoldAt", &Account::drawGoldAt},
    {"fbShareAward", &Account::fbShareAward},
    {"current_cue", &Account::current_cue},
    {"current_icon", &Account::current_icon},
    {"win", &Account::win},
    {"total", &Account::total},
    {"win_con", &Account::win_con},
    {"perfect", &Account::perfect},
    {"inhole", &Account::inhole},
    {"curscore", &Account::curscore},
    {"lastscore", &Account::lastscore},
    {"scoreWeek", &Account::scoreWeek},
};

/// Rows of the table `holdings`, with the name as their `kind`.
inline constexpr AccountField<Holdings> kHoldingsFields[] = {
    {"skill", &Account::skill},
    {"cue", &Account::cue},
    {"icon", &Account::icon},
    {"video", &Account::video},
    {"guide", &Account::guide},
    {"schoolpack", &Account::schoolpack},
    {"schoolaward", &Account::schoolaward},
    {"friends", &Account::friends},
    {"schoolstar", &Account::schoolstar},
    {"achievement", &Account::achievement},
    {"offerEndsAt", &Account::offerEndsAt},
    {"challenge", &Account::challenge},
};

/// The member called `name` among `fields`, or null.
template <class Value, std::size_t Count>
[[nodiscard]] Value* findField(Account& account, const AccountField<Value> (&fields)[Count], std::string_view name) {
  for (const auto& field : fields) {
    if (field.name == name) return &(account.*field.member);
  }
  return nullptr;
}

}  // namespace server
