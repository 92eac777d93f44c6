#pragma once

#include <string_view>

#include "engine/framework/plist.h"

namespace kivo {

/// The XML half of `parsePlist`. A document whose root is not "plist" gives the null value.
[[nodiscard]] Plist parseXmlPlist(std::string_view document);

}  // namespace kivo
