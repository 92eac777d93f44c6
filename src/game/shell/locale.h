#pragma once

#include <map>
#include <string>
#include <string_view>

namespace kivo {
class Files;
}

namespace protocol {
struct PlayerRecord;
}

namespace rozu {

/// The display texts of the player's language. Until `load`, every key stands for itself.
class Locale {
 public:
  /// Reads the table "res://data/locale/NAME.json", or the default language's when there is no such table.
  /// Returns the name of the language that it took.
  std::string load(const kivo::Files& files, std::string_view name);

  [[nodiscard]] std::string tolocale(std::string_view key) const;

  /// A name as the server stores it, made fit to show: the guests' "*1042" becomes "Guest1042".
  [[nodiscard]] std::string toNickname(std::string_view storedName) const;
  [[nodiscard]] std::string toNickname(const protocol::PlayerRecord& player) const;
  /// The reverse, for a name typed into a search. "Guest" and "guest" count, "GUEST" does not.
  [[nodiscard]] std::string unGuest(std::string_view shownName) const;

 private:
  using Texts = std::map<std::string, std::string>;

  Texts texts_;
};

}  // namespace rozu
