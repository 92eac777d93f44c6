/*
 * Chooses by path what each of two update stages fetches, and tells the resource filter where to
 * look for files afterwards. The path filters fit `UpdateArgs::filter`, which a run asks about a
 * path before it looks up the installed revision.
 */
#include "game/update/update_stages.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "engine/framework/resource_filter.h"
#include "game/update/packs.h"

namespace rozu {
namespace {

bool liesIn(std::string_view path, std::initializer_list<std::string_view> folders) {
  return std::ranges::any_of(folders, [path](std::string_view folder) { return path.starts_with(folder); });
}

}  // namespace

PathFilter firstStageFilter() {
  return [](std::string_view path) { return liesIn(path, {"kivo_plugins/", "launcher/", "script/net/"}); };
}

PathFilter secondStageFilter(const Packs& packs) {
  // The list is taken once and kept in the filter, so a pack recorded as owned later needs a new
  // filter.
  return [owned = packs.getNeedUpdateList()](std::string_view path) {
    if (path.starts_with(Packs::kRemotePath)) return std::ranges::find(owned, path) != owned.end();
    return liesIn(path, {"ani/", "Audio/", "data/", "script/", "font/"});
  };
}

void preferDownloads(kivo::ResourceFilter& resources) {
  resources.setContentScaleSuffixFilter({});
  resources.addFilter(kivo::overrideFilter({"data://cache2"}));
}

void preferPackFiles(kivo::ResourceFilter& resources) {
  resources.setContentScaleSuffixFilter({});
  resources.addFilter(kivo::overrideFilter({"data://cache2", "data://cache2/extraRes", "res://extraRes"}));
}

std::string speedText(double bytesPerSecond) {
  constexpr std::array kUnits = {"B", "K", "M", "G"};
  constexpr double kFourDigits = 1000;
  constexpr double kUnitStep = 1024;
  std::size_t unit = 0;
  // Stepping up at 1000 instead of 1024 keeps the number short: 1000 bytes become 0.98K, not
  // 1000.00B. Beyond G it just grows.
  for (; bytesPerSecond >= kFourDigits && unit + 1 < kUnits.size(); ++unit) bytesPerSecond /= kUnitStep;
  return fmt::format("{:.2f}{}/s", bytesPerSecond, kUnits[unit]);
}

}  // namespace rozu
