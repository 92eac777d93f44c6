#pragma once

#include "package/package.h"
#include "source/scope.h"

namespace assets {

/// The frames of a `<glyphs>` element by name, one for each character. A frame's width is the glyph's advance.
[[nodiscard]] std::map<std::string, Picture> drawGlyphs(const Element& element, const Variables& variables,
                                                        const Scope& scope);

/// Adds the text style of a `<font>` element, with its BMFont descriptor and page.
void addBitmapFont(const Element& element, const Variables& variables, const Scope& scope, Package& package);

[[nodiscard]] std::string bitmapFontPath(const std::string& style);

}  // namespace assets
