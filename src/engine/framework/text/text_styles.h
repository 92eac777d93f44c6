#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/framework/text/font.h"
#include "engine/host/color.h"

namespace kivo {

class Resources;

/// Which point of a text stands on its node; all three are centred vertically.
enum class TextAnchor { Left, Mid, Right };

struct TextStyle {
  FontPtr font;
  /// The drawn size over the font's.
  double scale = 1;
  TextAnchor anchor = TextAnchor::Mid;
  Color color;
  std::optional<Color> shadow;
  /// The shadow's offset in the font's units; without one it lies a tenth of a line lower.
  std::optional<Vec2> sanchor;
};

/// The game's typography by name. The number in a style's name is not always its size.
class TextStyles {
 public:
  using Table = std::map<std::string, TextStyle, std::less<>>;

  /// Throws `std::runtime_error` for a bad table or a face that cannot be opened.
  TextStyles(Resources& resources, std::string_view json);

  /// A style such as "mid18white". An unknown name warns and gives "mid".
  [[nodiscard]] const TextStyle& freeFont(std::string_view name) const { return find(freeFont_, name); }
  /// A style of button captions, such as "midbt28green". An unknown word warns and gives "mid".
  [[nodiscard]] const TextStyle& btf(std::string_view word) const { return find(btf_, word); }
  /// A font such as "ch24" or "sysfont18". An unknown name throws.
  [[nodiscard]] const FontPtr& font(std::string_view name) const;

  [[nodiscard]] const Table& freeFont() const { return freeFont_; }
  [[nodiscard]] const Table& btf() const { return btf_; }

 private:
  [[nodiscard]] const TextStyle& find(const Table& table, std::string_view name) const;

  std::map<std::string, FontPtr, std::less<>> fonts_;
  Table freeFont_;
  Table btf_;
};

}  // namespace kivo
