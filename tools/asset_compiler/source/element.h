#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "source/source_error.h"

namespace assets {

struct Attribute {
  std::string key;
  std::string value;
};

/// An XML element or a layout line, as written: expressions are not yet evaluated.
struct Element {
  std::string tag;  ///< Empty for a run of text.
  std::string text;
  std::vector<Attribute> attributes;
  std::vector<Element> children;
  Place place;

  [[nodiscard]] const std::string* find(std::string_view key) const {
    for (const Attribute& attribute : attributes) {
      if (attribute.key == key) return &attribute.value;
    }
    return nullptr;
  }
};

}  // namespace assets
