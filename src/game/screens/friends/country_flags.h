#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace kivo {
class Files;
}

namespace rozu {

/// Which flag stands for the place that a Facebook profile names.
class CountryFlags {
 public:
  explicit CountryFlags(const kivo::Files& files);

  /// The picture's file name for "City, Country"; nothing for a country without one.
  [[nodiscard]] std::optional<std::string> fileFor(std::string_view location) const;

 private:
  std::map<std::string, std::string> fileOfCountry_;
};

}  // namespace rozu
