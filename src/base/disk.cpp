/*
 * Does blocking file work over POSIX calls and `std::filesystem`, handing failures back as error
 * codes; only a temporary folder that cannot be made throws. `write` and `append` share `store`,
 * which differs for them in one open flag. `replace` chains the virtual steps: make the folders,
 * write a neighbour file, rename it over the target, then flush the folder. The order matters: the
 * bytes reach the disk before the rename, so the final name never points at half a file.
 */
#include "base/disk.h"

#include <cerrno>
#include <cstdlib>
#include <fstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace base {
namespace {

std::error_code lastError() { return {errno, std::generic_category()}; }

// `write` may take fewer bytes than asked, so this goes on with the rest; a call that a signal
// interrupts is tried again. Success also needs the flush at the end.
std::error_code writeAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(file, bytes.data(), bytes.size());
    if (written < 0 && errno != EINTR) return lastError();
    if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return ::fdatasync(file) == 0 ? std::error_code() : lastError();
}

std::error_code store(const Disk::Path& path, std::string_view bytes, int how, Access access) {
  const mode_t mode = access == Access::OwnerOnly ? 0600 : 0666;
  const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | how, mode);
  if (file < 0) return lastError();
  // A file that was there already keeps its old rights otherwise.
  const bool exposed = access == Access::OwnerOnly && ::fchmod(file, mode) != 0;
  // No byte is written until the rights are narrowed. The error is picked up before `close`, which
  // could overwrite `errno`.
  const std::error_code error = exposed ? lastError() : writeAll(file, bytes);
  ::close(file);
  return error;
}

/// Makes a rename in `folder` survive a loss of power. Some file systems cannot flush a folder; the rename has happened
/// all the same, so that is no failure of the replace.
void syncFolder(const Disk::Path& folder) {
  // A bare file name such as "save" has an empty parent path, which means the working folder.
  const int handle = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) return;
  (void)::fsync(handle);
  ::close(handle);
}

}  // namespace

std::optional<std::string> readFile(const std::filesystem::path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  // A file that shrank after its size was taken makes the read fall short, which counts as a
  // failure.
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size)))
    return std::nullopt;
  return bytes;
}

std::error_code Disk::replace(const Path& path, std::string_view bytes, Access access) {
  // `+=` adds to the name itself: "a/save" becomes "a/save.part". Being in the same folder keeps
  // both on one file system, where a rename can swap them in one step.
  const Path aside = Path(path) += ".part";
  std::error_code error = path.has_parent_path() ? makeFolders(path.parent_path()) : std::error_code();
  if (!error) error = write(aside, bytes, access);
  if (!error) error = rename(aside, path);
  if (error) {
    (void)remove(aside);
  } else {
    syncFolder(path.parent_path());
  }
  return error;
}

std::error_code Disk::write(const Path& path, std::string_view bytes, Access access) {
  return store(path, bytes, O_TRUNC, access);
}

std::error_code Disk::append(const Path& path, std::string_view bytes) {
  return store(path, bytes, O_APPEND, Access::Everyone);
}

std::error_code Disk::rename(const Path& from, const Path& to) {
  std::error_code error;
  std::filesystem::rename(from, to, error);
  return error;
}

std::error_code Disk::remove(const Path& path) {
  std::error_code error;
  std::filesystem::remove(path, error);
  return error;
}

std::error_code Disk::makeFolders(const Path& path) {
  std::error_code error;
  std::filesystem::create_directories(path, error);
  return error;
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "rozu-XXXXXX").string();
  // `mkdtemp` writes the name it chose over the X's in `pattern`.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::system_error(lastError(), "cannot make a temporary folder");
  path_ = pattern;
}

TempDir::~TempDir() {
  // A destructor must not throw, so a failed deletion goes unreported.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace base
