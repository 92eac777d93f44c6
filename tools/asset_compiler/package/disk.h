#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace assets {

/// Throws SourceError if the file cannot be read.
[[nodiscard]] std::string readFile(const std::filesystem::path& path);

/// Makes the folders, writes aside and renames, so that other builds and a running game never see half a file.
void writeFile(const std::filesystem::path& path, std::string_view bytes);

/// Sixteen hexadecimal digits that change when `bytes` does. Not proof against malice.
[[nodiscard]] std::string digestOf(std::string_view bytes);

}  // namespace assets
