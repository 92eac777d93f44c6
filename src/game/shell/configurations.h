#pragma once

#include <set>
#include <string>
#include <string_view>

#include "protocol/config/configs.h"

namespace kivo {
class Files;
}

namespace rozu {

/// The JSON configurations. Each is read at its first use, which is after the update, and kept for the run.
/// A missing or malformed one throws protocol::ConfigError.
class Configurations {
 public:
  explicit Configurations(const kivo::Files& files) : files_(files) {}

  /// Reads the configuration called `name` unless that is done. The result is the same object for every name.
  const protocol::Configs& openJson(std::string_view name);
  /// With all of them read.
  const protocol::Configs& all();

  const protocol::AchievementList& achievement() { return openJson("achievement").achievement; }
  const protocol::CheckinConfig& checkin() { return openJson("checkin").checkin; }
  const protocol::ClubList& club() { return openJson("club").club; }
  const protocol::ExpTable& exp() { return openJson("exp").exp; }
  const protocol::EnergyConfig& energy() { return openJson("energy").energy; }
  const protocol::SchoolConfig& school() { return openJson("school").school; }
  const protocol::ShopCatalogue& shop() { return openJson("shop").shop; }
  const protocol::ChallengeConfig& challenge() { return openJson("challenge").challenge; }

  /// The object that `openJson` fills, for whoever must be given it before anything may be read.
  [[nodiscard]] const protocol::Configs& storage() const { return configs_; }

 private:
  const kivo::Files& files_;
  protocol::Configs configs_;
  std::set<std::string, std::less<>> opened_;
};

}  // namespace rozu
