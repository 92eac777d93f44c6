/*
 * Finds the game's files from the place of the running program, picks the user's data folder from
 * the environment, and reads the size of the view. Each reports failure by throwing.
 */
#include "app/installation.h"

#include <cstdlib>
#include <stdexcept>

#include <fmt/format.h>

#include "base/text.h"

namespace rozu {
namespace {

constexpr int kSmallestSide = 240;
constexpr int kLargestSide = 8192;

// An unset variable gives an empty path, the same as one set to nothing.
std::filesystem::path fromEnvironment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

}  // namespace

Installation Installation::ofThisProgram() {
  // Two steps up from the program: /opt/game/bin/rozu gives /opt/game, with the package in
  // /opt/game/res.
  const std::filesystem::path root = std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
  Installation installation{.package = root / "res", .content = root / "content"};
  if (!std::filesystem::is_directory(installation.package)) {
    throw std::runtime_error("the game's files are not in " + installation.package.string());
  }
  return installation;
}

std::filesystem::path userDataDir() {
  // A relative or empty value does not count, and HOME is tried next.
  if (const auto data = fromEnvironment("XDG_DATA_HOME"); data.is_absolute()) return data / "rozu-trevlo";
  if (const auto home = fromEnvironment("HOME"); !home.empty()) return home / ".local/share/rozu-trevlo";
  throw std::runtime_error("there is no home folder to keep the game's data in; name one with --data");
}

kivo::Size parseViewSize(std::string_view text) {
  const auto sides = base::split(text, 'x');
  const int width = base::parseNumber<int>(sides.front()).value_or(0);
  const int height = base::parseNumber<int>(sides.back()).value_or(0);
  // A side that is no number has become 0 and fails here. So does "800", which is read as both
  // sides but has only one part.
  if (sides.size() != 2 || height < kSmallestSide || width < height || width > kLargestSide) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a landscape size such as 1136x640", text));
  }
  return {static_cast<double>(width), static_cast<double>(height)};
}

}  // namespace rozu
