/*
 * Collects the files of the package in memory, each with its place of origin and a digest. The
 * public add methods compute the digest and hand over to the private one, which checks the path
 * and stores the output. addShared names a picture by its content and then goes the same way.
 */
#include "package/package.h"

#include <fmt/format.h>

#include "art/renderer.h"
#include "package/disk.h"

namespace assets {
namespace {

// Hashes what the picture would be drawn from, without drawing it. The renderer's version is
// included, so a new version changes the digest too.
std::string digestOf(const Atlas& atlas) {
  std::string recipe = fmt::format("{} {}x{}x{}", rendererVersion(), atlas.width, atlas.height, atlas.density());
  for (const Atlas::Cell& cell : atlas.cells) recipe += fmt::format(" {},{} {}", cell.x, cell.y, cell.picture.svg);
  // Needs the qualified name, because inside this function the overload for an atlas hides the one
  // from disk.h.
  return assets::digestOf(recipe);
}

}  // namespace

void Package::add(const std::string& path, std::string bytes, const Place& place) {
  std::string digest = assets::digestOf(bytes);
  add(path, Output{place, std::move(digest), std::move(bytes)});
}

void Package::add(const std::string& path, Atlas atlas, const Place& place) {
  std::string digest = digestOf(atlas);
  add(path, Output{place, std::move(digest), std::move(atlas)});
}

void Package::add(const std::string& path, Output output) {
  // The index holds one path a line, and the updater refuses a path that climbs.
  if (path.starts_with("..") || path.find_first_of(" \t\r\n") != std::string::npos) {
    throw SourceError(output.place, fmt::format("'{}' cannot be a path in the package", path));
  }
  if (const auto earlier = outputs_.find(path); earlier != outputs_.end()) {
    throw SourceError(output.place, fmt::format("{} is already made by {}", path, earlier->second.place.text()));
  }
  outputs_.emplace(path, std::move(output));
}

std::string Package::addShared(const std::string& stem, const Picture& picture) {
  constexpr size_t kDigits = 10;
  std::string path = fmt::format("ani/kit/{}_{}.png", stem, assets::digestOf(picture.svg).substr(0, kDigits));
  // The name is derived from the SVG, so a path that is taken already means the picture is there.
  // Calling add again would fail as a second claim.
  if (!outputs_.contains(path)) add(path, Atlas::of(picture), picture.place);
  return path;
}

std::string resolvePath(const std::string& folder, const std::string& name) {
  const std::filesystem::path path =
      name.starts_with('/') ? std::filesystem::path(name.substr(1)) : std::filesystem::path(folder) / name;
  // In "ani/ui", "../hero.png" becomes "ani/hero.png". Normalising moves a climb out of the
  // package to the front of the path, where Package::add refuses it.
  return path.lexically_normal().generic_string();
}

}  // namespace assets
