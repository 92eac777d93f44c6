#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kivo {
class ResourceFilter;
}

namespace rozu {

class Packs;

using PathFilter = std::function<bool(std::string_view path)>;

/// What the first update stage refreshes, before the logo: the launcher's and the framework's files.
[[nodiscard]] PathFilter firstStageFilter();

/// What the second stage refreshes: the game's own folders, and the files of the packs owned at this moment.
[[nodiscard]] PathFilter secondStageFilter(const Packs& packs);

/// When the first stage has ended: downloaded copies take the place of shipped files.
void preferDownloads(kivo::ResourceFilter& resources);

/// When the second stage has ended: next come pack files, downloaded or shipped, named without their "extraRes/".
void preferPackFiles(kivo::ResourceFilter& resources);

/// "500.00B/s", "4.88K/s", "1.91M/s".
[[nodiscard]] std::string speedText(double bytesPerSecond);

}  // namespace rozu
