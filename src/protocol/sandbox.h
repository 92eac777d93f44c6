#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/fields.h"

/// What the sandbox phone and a server started with `--sandbox` agree on. Anybody can make these tokens and receipts,
/// which is why no other server honours them.
namespace protocol::sandbox {

/// Proof of one order of one product.
[[nodiscard]] std::string receiptFor(std::string_view sku, std::string_view order);
[[nodiscard]] bool isReceiptFor(std::string_view receipt, std::string_view sku);

/// How far a stock friend has got in the game.
struct Progress {
  int level = 1;
  int wins = 0;
  int matches = 0;
  /// The endless scores of this week and the last.
  int score = 0;
  int lastscore = 0;
  PROTOCOL_FIELDS(level, wins, matches, score, lastscore);
};

struct Person {
  std::string id;
  std::string name;
  /// "City, Country".
  std::string location;
  /// Only of a stock friend who has the game.
  std::optional<Progress> game;
  PROTOCOL_FIELDS(id, name, location, game);
};

/// Everybody on the sandbox's Facebook. Each profile is friends with all the others in it.
struct Directory {
  /// Its place in the package.
  static constexpr std::string_view kFile = "sandbox/facebook.json";

  /// Those whom a player can log in as.
  std::vector<Person> profiles;
  std::vector<Person> friends;
  PROTOCOL_FIELDS(profiles, friends);

  /// These give null for nobody.
  [[nodiscard]] const Person* find(std::string_view id) const;
  [[nodiscard]] const Person* profileOf(std::string_view token) const;
};

[[nodiscard]] std::string tokenFor(std::string_view profileId);

}  // namespace protocol::sandbox
