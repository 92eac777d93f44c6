/*
 * Looks up display texts in one table that `load` replaces whole, and converts guest names between
 * their stored and shown forms using that table's words.
 */
#include "game/shell/locale.h"

#include "base/text.h"
#include "game/shell/data_file.h"
#include "game/shell/record.h"
#include "protocol/player_record.h"

namespace rozu {
namespace {

constexpr std::string_view kGuestMark = "*";

std::string tableUri(std::string_view locale) { return fmt::format("res://data/locale/{}.json", locale); }

}  // namespace

std::string Locale::load(const kivo::Files& files, std::string_view name) {
  if (std::optional<Texts> texts = findDataFile<Texts>(files, tableUri(name))) {
    texts_ = std::move(*texts);
    return std::string(name);
  }
  // If the default table is unusable too, this leaves an empty one, and keys are shown as they
  // are.
  texts_ = readDataFile<Texts>(files, tableUri(Record::kDefaultLocale));
  return std::string(Record::kDefaultLocale);
}

std::string Locale::tolocale(std::string_view key) const {
  const auto text = texts_.find(std::string(key));
  return text != texts_.end() ? text->second : std::string(key);
}

std::string Locale::toNickname(std::string_view storedName) const {
  return base::replaceAll(storedName, kGuestMark, tolocale("Guest"));
}

std::string Locale::toNickname(const protocol::PlayerRecord& player) const { return toNickname(player.storedName()); }

std::string Locale::unGuest(std::string_view shownName) const {
  // Both spellings are looked up in the current language, so the result depends on the loaded
  // table. With English texts "guest1042" becomes "*1042".
  return base::replaceAll(base::replaceAll(shownName, tolocale("Guest"), kGuestMark), tolocale("guest"), kGuestMark);
}

}  // namespace rozu
