#pragma once

#include "package/plist.h"

namespace assets {

/// A position or a size in stage pixels, y down.
struct Point {
  double x = 0;
  double y = 0;
};

/// One node of a layout, in the terms the game will see after loading it.
struct LayoutNode {
  std::string kind = "CCNode";
  std::string name;
  Point position;  ///< From the father's origin.
  Point size;
  Point anchor{0.5, 0.5};  ///< From the top-left corner, as a fraction of the size.
  Point scale{1, 1};
  double degrees = 0;  ///< Clockwise.
  bool visible = true;
  std::vector<plist::Entry> properties;  ///< What only this kind has.
  std::vector<LayoutNode> children;
};

/// The ".ccb" document, which has y up and its origin at the bottom-left corner of the stage.
[[nodiscard]] std::string layoutDocument(LayoutNode root);

}  // namespace assets
