#pragma once

#include <array>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "protocol/config/clubs.h"
#include "protocol/config/progress.h"
#include "protocol/config/rewards.h"
#include "protocol/config/shop_catalogue.h"

namespace protocol {

/// Says which configuration is unusable, and why.
class ConfigError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// The JSON configurations. The client shows and the server charges from the same files.
struct Configs {
  static constexpr std::array<std::string_view, 8> kNames = {"achievement", "checkin", "club", "exp",
                                                             "energy",      "school",  "shop", "challenge"};

  AchievementList achievement;
  CheckinConfig checkin;
  ClubList club;
  ExpTable exp;
  EnergyConfig energy;
  SchoolConfig school;
  ShopCatalogue shop;
  ChallengeConfig challenge;

  /// Replaces the member called `name` with what the JSON `text` says. Throws ConfigError and then changes nothing.
  void read(std::string_view name, std::string_view text);
};

/// Where a configuration lies below the root of the resources: "data/config_js/club.js".
[[nodiscard]] std::string configPath(std::string_view name);

/// Reads all eight. `readFile` gets a `configPath` and gives the file's text, empty when it is missing.
/// Throws ConfigError.
[[nodiscard]] Configs loadConfigs(const std::function<std::string(const std::string& path)>& readFile);

/// Reads all eight from below a folder of this machine. Throws ConfigError.
[[nodiscard]] Configs loadConfigsFrom(const std::string& resourceDir);

}  // namespace protocol
