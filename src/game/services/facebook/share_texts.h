#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "game/services/phone/facebook_sdk.h"

namespace kivo {
class Files;
}

namespace rozu {

/// The feed stories and the invitation of "res://data/facebook/share.json". Each call reads the file.
class ShareTexts {
 public:
  explicit ShareTexts(const kivo::Files& files) : files_(files) {}

  [[nodiscard]] Story school() const { return story("school"); }
  [[nodiscard]] Story globalclub() const { return story("globalclub"); }
  [[nodiscard]] Story luckyspin() const { return story("luckyspin"); }
  /// The tutor's gift of a cue.
  [[nodiscard]] Story guide15() const { return story("guide15"); }
  [[nodiscard]] Story endless(std::int64_t score) const { return story("endless", {std::to_string(score)}); }
  [[nodiscard]] Story rankup(std::string_view overtaken, std::int64_t score) const {
    return story("rankup", {overtaken, std::to_string(score)});
  }
  /// Nothing for an achievement that has no story.
  [[nodiscard]] std::optional<Story> achievement(int id) const;

  [[nodiscard]] std::string invite() const;

 private:
  /// `values` take the places of the headline's "%s", in order.
  [[nodiscard]] Story story(const std::string& occasion, std::initializer_list<std::string_view> values = {}) const;

  const kivo::Files& files_;
};

}  // namespace rozu
