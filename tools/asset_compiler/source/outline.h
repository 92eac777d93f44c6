#pragma once

#include "source/element.h"

namespace assets {

/// Reads a layout source: one element a line, nested by indentation. The lines at the margin become the children of the
/// result. A bare word becomes the attribute "name", a quoted text "text", and a flag such as `hidden` gets the
/// value 1.
[[nodiscard]] Element parseOutline(std::string_view document, const std::string& file);

/// Reads "tag(key=value key=value)" or a bare "tag".
[[nodiscard]] Element parseCall(std::string_view call, const Place& place);

}  // namespace assets
