#pragma once

#include "layout/layout_node.h"
#include "package/package.h"
#include "source/arguments.h"

namespace assets {

/// A `label`: one label node, whose text the game may change.
[[nodiscard]] LayoutNode makeLabel(Arguments& arguments, const Package& package);

/// A `text`: fixed words, wrapped, fitted and aligned here, as one label a line under a plain node.
[[nodiscard]] LayoutNode makeText(Arguments& arguments, const Package& package);

}  // namespace assets
