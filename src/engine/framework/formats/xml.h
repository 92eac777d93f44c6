#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kivo {

struct XmlElement {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;
  /// Entities expanded, white space at both ends removed.
  std::string text;
  std::vector<XmlElement> children;

  /// Attribute names compare without regard to case.
  [[nodiscard]] std::optional<std::string_view> attribute(std::string_view attributeName) const;
};

struct XmlDocument {
  bool hasDeclaration = false;
  /// As the declaration spells it.
  std::optional<std::string> encoding;
  std::string doctypeRoot;
  std::string doctypeSystemId;
  XmlElement root;
};

/// Throws `std::runtime_error` for malformed or absurdly deep markup. External entities are never fetched.
[[nodiscard]] XmlDocument parseXml(std::string_view text);

}  // namespace kivo
