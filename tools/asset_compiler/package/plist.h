#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Writes XML property lists. Each function returns the markup of one value.
namespace assets::plist {

struct Entry {
  std::string key;
  std::string markup;
};

[[nodiscard]] std::string text(std::string_view value);
[[nodiscard]] std::string number(double value);
[[nodiscard]] std::string boolean(bool value);
[[nodiscard]] std::string numbers(const std::vector<double>& values);
[[nodiscard]] std::string array(const std::vector<std::string>& items);
[[nodiscard]] std::string dict(const std::vector<Entry>& entries);
[[nodiscard]] std::string document(const std::string& root);

}  // namespace assets::plist
