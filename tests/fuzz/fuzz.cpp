/*
 * Holds what the fuzzers share: an aborting check, a file writer that relies on it, and the
 * cutting of input into stream pieces.
 */
#include "fuzz.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace fuzz {

void check(bool holds, std::string_view what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz: %.*s\n", static_cast<int>(what.size()), what.data());
  std::abort();
}

void putFile(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  check(file.good(), "a file that cannot be written");
}

std::vector<std::string_view> pieces(std::string_view bytes) {
  std::vector<std::string_view> cut;
  if (bytes.empty()) return cut;
  // The cast keeps bytes above 127 from turning negative. A first byte of 35 gives 4, so ten bytes
  // are cut into 4, 4 and 2.
  const std::size_t length = static_cast<unsigned char>(bytes.front()) % 16 + 1;
  for (std::size_t start = 0; start < bytes.size(); start += length) cut.push_back(bytes.substr(start, length));
  return cut;
}

}  // namespace fuzz
