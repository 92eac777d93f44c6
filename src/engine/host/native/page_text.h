#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kivo {

struct PageBlock {
  enum class Kind { Paragraph, Heading, ListItem };

  Kind kind = Kind::Paragraph;
  std::string text;

  friend bool operator==(const PageBlock&, const PageBlock&) = default;
};

/// What a reader would see of an HTML page: no tags, comments, scripts or styles, white space run together and
/// character references spelt out. Any bytes will do.
[[nodiscard]] std::vector<PageBlock> pageText(std::string_view html);

}  // namespace kivo
