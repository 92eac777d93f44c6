/*
 * Maps item names such as "gold" or "skill.1" to the fields of a player's own record, so that
 * balances can be read and changed by name. Both amountOf and credit try the plain counters first,
 * then split the name into a table prefix and a numeric key. The remaining methods choose among a
 * player's alternative names, Facebook ids and weekly scores.
 */
#include "protocol/player_record.h"

#include <utility>

#include "base/text.h"

namespace protocol {
namespace {

/// Calls `use` with the plain counter named `item`; false if there is none.
bool withCounter(auto& record, std::string_view item, auto use) {
  // The || chain below stops at the first match, so `use` runs at most once; it must accept both
  // int and std::int64_t counters.
  const auto named = [&](std::string_view name, auto& counter) {
    if (item == name) use(counter);
    return item == name;
  };
  return named("gold", record.gold) || named("rmb", record.rmb) || named("exp", record.exp) ||
         named("ticket", record.ticket) || named("energy_ext", record.energy_ext);
}

struct TableEntry {
  std::map<int, int> OwnRecord::*table;
  int key;
};

std::optional<TableEntry> tableEntry(std::string_view item) {
  constexpr std::pair<std::string_view, std::map<int, int> OwnRecord::*> kTables[] = {
      {"skill.", &OwnRecord::skill},
      {"cue.", &OwnRecord::cue},
      {"icon.", &OwnRecord::icon},
      {"video.", &OwnRecord::video},
      {"ticketmulti.", &OwnRecord::ticketmulti},
  };
  for (const auto& [prefix, table] : kTables) {
    if (!item.starts_with(prefix)) continue;
    // A suffix that does not parse as an int leaves the name unknown, since no other prefix can
    // match it.
    if (const auto key = base::parseNumber<int>(item.substr(prefix.size()))) return TableEntry{table, *key};
  }
  return std::nullopt;
}

}  // namespace

WeeklyScore PlayerRecord::weeklyScore() const {
  return challengeScore.empty() ? WeeklyScore{} : challengeScore.front();
}

std::optional<std::string> PlayerRecord::facebookId() const {
  if (fbid) return fbid;
  if (facebook && !facebook->id.empty()) return facebook->id;
  return std::nullopt;
}

const std::string& PlayerRecord::storedName() const {
  if (name) return *name;
  if (facebook && facebook->name) return *facebook->name;
  return nickname;
}

std::optional<std::int64_t> OwnRecord::amountOf(std::string_view item) const {
  std::optional<std::int64_t> amount;
  if (withCounter(*this, item, [&](std::int64_t counter) { amount = counter; })) return amount;
  const auto entry = tableEntry(item);
  if (!entry) return std::nullopt;
  const auto& table = this->*entry->table;
  const auto found = table.find(entry->key);
  // A key absent from a known table counts as 0, while an unknown name gives nothing.
  return found == table.end() ? 0 : found->second;
}

bool OwnRecord::credit(std::string_view item, std::int64_t amount) {
  const auto add = [amount]<class Counter>(Counter& counter) { counter = static_cast<Counter>(counter + amount); };
  if (withCounter(*this, item, add)) return true;
  const auto entry = tableEntry(item);
  // Indexing creates a missing entry at 0, so crediting 3 to an absent "skill.2" leaves 3.
  if (entry) add((this->*entry->table)[entry->key]);
  return entry.has_value();
}

}  // namespace protocol
