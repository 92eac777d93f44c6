/*
 * Hands out SOURCE_DIR and BUILD_DIR, which the build must define.
 */
#include "support/paths.h"

namespace support {

std::filesystem::path sourceDir() { return SOURCE_DIR; }

std::filesystem::path buildDir() { return BUILD_DIR; }

}  // namespace support
