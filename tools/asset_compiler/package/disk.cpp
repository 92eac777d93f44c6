/*
 * Reads and writes whole files as raw bytes and computes a short digest of them, with failed reads
 * and writes reported as SourceError.
 */
#include "package/disk.h"

#include <cstdint>
#include <fstream>
#include <sstream>

#include <fmt/format.h>
#include <unistd.h>

#include "source/source_error.h"

namespace assets {

std::string readFile(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw SourceError({path.string()}, "cannot read the file");
  std::ostringstream bytes;
  bytes << file.rdbuf();
  return std::move(bytes).str();
}

void writeFile(const std::filesystem::path& path, std::string_view bytes) {
  std::filesystem::create_directories(path.parent_path());
  // The thread's id keeps parallel writers of one path from sharing a temporary file. It lies in
  // the target's own folder, so the rename need not cross file systems.
  const std::filesystem::path aside = fmt::format("{}.{}.part", path.string(), gettid());
  std::ofstream file(aside, std::ios::binary);
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the stream, so a late failure such as a full disk is caught before the rename.
  file.close();
  if (!file) throw SourceError({path.string()}, "cannot write the file");
  std::filesystem::rename(aside, path);
}

std::string digestOf(std::string_view bytes) {
  uint64_t hash = 0xcbf29ce484222325;  // FNV-1a
  for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * 0x100000001b3;
  return fmt::format("{:016x}", hash);
}

}  // namespace assets
