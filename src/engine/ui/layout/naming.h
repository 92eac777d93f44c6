#pragma once

#include <optional>
#include <string>
#include <string_view>

/// What the names in a layout mean. A mark counts anywhere in a name.
namespace kivo::naming {

/// In a button's selector: the widget of the same name dims while the button is pressed.
inline constexpr std::string_view kDimming = "btt_";
/// "btf_<style>_<scope>__<TEXT>": a caption. The scope only keeps names apart, and may be left out.
inline constexpr std::string_view kCaption = "btf_";
/// In the name of a plain image: a nine-slice.
inline constexpr std::string_view kNineSlice = "S9_";
/// In a button's selector: no click. In a sprite's name: its blend is not applied.
inline constexpr std::string_view kPlain = "NA_";
/// In a node's name: its children wait for `Widget::createDLCNode`.
inline constexpr std::string_view kDeferred = "__dlc__";

/// The symbols of the node that holds a layout, and of the layout's own top node.
inline constexpr std::string_view kRootNode = "root";
inline constexpr std::string_view kRootWidget = "ccbroot";

[[nodiscard]] inline bool has(std::string_view name, std::string_view mark) {
  return name.find(mark) != std::string_view::npos;
}

struct Caption {
  /// A word of the button text styles.
  std::string style;
  std::string text;

  friend bool operator==(const Caption&, const Caption&) = default;
};

/// A "-" in the text stands for a blank.
[[nodiscard]] std::optional<Caption> buttonCaption(std::string_view name);
/// A "-" ends the text.
[[nodiscard]] std::optional<Caption> switchCaption(std::string_view name);

/// The animation that a frame belongs to: "shine" for "ui_star_shine_01.png" in "ui_star.plist".
[[nodiscard]] std::optional<std::string> animationOf(std::string_view frame, std::string_view sheet);

}  // namespace kivo::naming
