/*
 * Finds a flag's file by the country in a profile's location, using a table that is read once from
 * the game's data.
 */
#include "game/screens/friends/country_flags.h"

#include "game/shell/data_file.h"

namespace rozu {
namespace {

constexpr std::string_view kAfterCity = ", ";
constexpr std::string_view kCountryLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789- ";

}  // namespace

CountryFlags::CountryFlags(const kivo::Files& files)
    : fileOfCountry_(readDataFile<decltype(fileOfCountry_)>(files, "res://data/locale/flag.json")) {}

std::optional<std::string> CountryFlags::fileFor(std::string_view location) const {
  // "Paris, France" has its separator at 5, so 7 characters go and "France" is looked up. A
  // location without the separator has no flag.
  const std::size_t cityEnd = location.find(kAfterCity);
  if (cityEnd == std::string_view::npos) return std::nullopt;
  location.remove_prefix(cityEnd + kAfterCity.size());
  const auto found = fileOfCountry_.find(std::string(location.substr(0, location.find_first_not_of(kCountryLetters))));
  return found == fileOfCountry_.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace rozu
