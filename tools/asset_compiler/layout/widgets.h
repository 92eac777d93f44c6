#pragma once

#include "layout/looks.h"

namespace assets {

/// Makes the node of one layout line, without its children. The line's kind is a built-in one or the name of a drawing.
[[nodiscard]] LayoutNode makeWidget(Arguments& arguments, const Scope& scope, const Looks& looks,
                                    const Package& package);

}  // namespace assets
