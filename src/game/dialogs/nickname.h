#pragma once

#include <string>

#include "engine/framework/text/free_text.h"

namespace kivo {
class Engine;
}

namespace rozu {

/// A player's name on the screen. It is a handle like any other node's.
class FBNick : public kivo::Node {
 public:
  FBNick() = default;

  void setText(const std::string& name) const;
  /// Scales the present name to that many pixels on every OS, or to fewer if it would be wider than `widest`.
  const FBNick& fit(double pixels, double widest) const;

 private:
  friend FBNick newNickname(kivo::Engine&, const kivo::Node&, const std::string&, kivo::TextAnchor);
  explicit FBNick(const kivo::Node& node, kivo::FreeText styled = {}) : Node(node), styled_(std::move(styled)) {}

  kivo::FreeText styled_;
};

/// A new child of `parent` that shows a name from `Locale::toNickname`. On Android it is set at 16 pixels in the
/// system's face, which knows every script; elsewhere at 24 in the game's own.
FBNick newNickname(kivo::Engine& engine, const kivo::Node& parent, const std::string& name,
                   kivo::TextAnchor anchor = kivo::TextAnchor::Mid);

}  // namespace rozu
