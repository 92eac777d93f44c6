#pragma once

#include "source/element.h"

namespace assets {

/// The root element of a document. Runs of nothing but white space are kept only inside SVG text.
[[nodiscard]] Element parseXml(std::string_view document, const std::string& file);

[[nodiscard]] std::string escapeXml(std::string_view text);

}  // namespace assets
