#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace base {

enum class Access { Everyone, OwnerOnly };

/// The bytes of a regular file; nothing when it cannot be read.
[[nodiscard]] std::optional<std::string> readFile(const std::filesystem::path& path);

/// Every change that the game makes to files. The single steps are virtual so that a test can cut the power at each.
/// A result that tests true is a failure.
class Disk {
 public:
  using Path = std::filesystem::path;

  virtual ~Disk() = default;

  /// Gives `path` new content, making its folders. Cut off at any point, it leaves the old content or the new.
  [[nodiscard]] std::error_code replace(const Path& path, std::string_view bytes, Access access = Access::Everyone);

  /// Creates or overwrites in place, and returns once the bytes are on the disk.
  [[nodiscard]] virtual std::error_code write(const Path& path, std::string_view bytes, Access access);
  [[nodiscard]] virtual std::error_code append(const Path& path, std::string_view bytes);
  [[nodiscard]] virtual std::error_code rename(const Path& from, const Path& to);
  /// A file that is not there counts as removed.
  [[nodiscard]] virtual std::error_code remove(const Path& path);
  [[nodiscard]] virtual std::error_code makeFolders(const Path& path);
};

/// A new, empty folder that is deleted with its content when this is destroyed.
class TempDir {
 public:
  TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir();

  [[nodiscard]] const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace base
