#pragma once

#include <filesystem>

namespace support {

/// The root of the checkout.
std::filesystem::path sourceDir();

/// The build folder, which holds bin/, the package res/ and the published content/.
std::filesystem::path buildDir();

}  // namespace support
