/*
 * Turns names into paths under the package or the storage folder and reads, lists or changes what
 * lies there. Reads through `Files` go to the resolver first and then to `pathOf`; changes go
 * through `FileChanges`, which asks no resolver and accepts only the storage. A change runs at
 * once, or through `later` on the writer's thread, and then `deliverWrites` or `settleWrites` has
 * to be called for its completion to run.
 */
#include "engine/host/files.h"

#include <algorithm>

#include "engine/host/file_writer.h"

namespace kivo {
namespace {

using Path = std::filesystem::path;

constexpr std::string_view kRawMark = "@";
constexpr std::string_view kPackage = "res://";
constexpr std::string_view kStorage = "data://";

// Shortens `text` only on a match, so callers may ignore the result when the prefix is optional.
bool takePrefix(std::string_view& text, std::string_view prefix) {
  if (!text.starts_with(prefix)) return false;
  text.remove_prefix(prefix.size());
  return true;
}

/// In its normal form, with no separator at the end, so that each place has one spelling.
Path normal(const Path& path) {
  // `saves/./a/` first becomes `saves/a/`, which has no file name, and then `saves/a`.
  Path form = path.lexically_normal();
  return form.has_filename() ? form : form.parent_path();
}

std::optional<Path> inside(const Path& root, std::string_view name) {
  if (name.find('\0') != std::string_view::npos || name.find("://") != std::string_view::npos) return std::nullopt;
  // Joining an absolute path would replace the root, so leading slashes go first.
  while (takePrefix(name, "/")) {
  }
  if (name.find("..") == std::string_view::npos) return normal(root / name);
  const Path relative = Path(name).lexically_normal();
  // `a/../b` comes out as `b` and is accepted; `a/../../b` comes out as `../b` and is refused.
  if (*relative.begin() == "..") return std::nullopt;
  return normal(root / relative);
}

std::error_code refused() { return std::make_error_code(std::errc::permission_denied); }

}  // namespace

Files::Files(Path package, Path storage) : Files(std::move(package), std::move(storage), realDisk_) {}

Files::Files(Path package, Path storage, base::Disk& disk)
    : package_(std::move(package)), storage_(std::move(storage)), disk_(disk) {}

// Defined here, where `FileWriter` is a complete type, because deleting `writer_` needs that.
Files::~Files() = default;

std::optional<Resolved> Files::resolve(std::string_view uri) const {
  // The mark is cut off and the rest taken as it stands, past any resolver.
  if (takePrefix(uri, kRawMark) || !resolver_) return Resolved{std::string(uri)};
  return resolver_(uri);
}

std::optional<Path> Files::locate(std::string_view uri) const {
  const auto resolved = resolve(uri);
  return resolved ? pathOf(resolved->uri) : std::nullopt;
}

bool Files::exists(std::string_view uri) const {
  const auto path = locate(uri);
  std::error_code ignored;
  return path && std::filesystem::exists(*path, ignored);
}

void Files::traceRead(std::string_view uri) const {
  if (traces_.empty()) return;
  const std::string line = std::string("[io] ").append(uri);
  for (const Trace& trace : traces_) trace(line);
}

std::optional<std::string> Files::read(std::string_view uri) const {
  // Traced under the name asked for, even when nothing is found.
  traceRead(uri);
  const auto path = locate(uri);
  return path ? base::readFile(*path) : std::nullopt;
}

std::optional<std::pair<Resolved, std::string>> Files::readResolved(std::string_view uri) const {
  traceRead(uri);
  std::optional<Resolved> resolved = resolve(uri);
  const auto path = resolved ? pathOf(resolved->uri) : std::nullopt;
  std::optional<std::string> bytes = path ? base::readFile(*path) : std::nullopt;
  if (!bytes) return std::nullopt;
  return std::pair(std::move(*resolved), std::move(*bytes));
}

std::vector<std::string> Files::list(std::string_view folder) const {
  std::vector<std::string> names;
  if (const auto path = pathOf(folder)) {
    std::error_code ignored;
    // A folder that cannot be opened yields an empty list.
    for (const auto& entry : std::filesystem::directory_iterator(*path, ignored)) {
      names.push_back(entry.path().filename().string());
    }
  }
  // The order in which a directory is walked is unspecified.
  std::ranges::sort(names);
  return names;
}

std::error_code Files::write(std::string_view uri, std::string_view bytes, base::Access access) {
  return changes_.write(uri, bytes, access);
}

std::error_code Files::append(std::string_view uri, std::string_view bytes) { return changes_.append(uri, bytes); }
std::error_code Files::rename(std::string_view from, std::string_view to) { return changes_.rename(from, to); }
std::error_code Files::remove(std::string_view uri) { return changes_.remove(uri); }
std::error_code Files::makeFolders(std::string_view uri) { return changes_.makeFolders(uri); }

void Files::later(std::function<void(const FileChanges& changes)> work, std::function<void()> done) {
  // No thread is started until the first job is handed over.
  if (!writer_) writer_ = std::make_unique<FileWriter>(*this);
  writer_->post(std::move(work), std::move(done));
}

void Files::deliverWrites() {
  if (writer_) writer_->deliver(watcher_);
}

void Files::awaitWrites() {
  if (writer_) writer_->awaitIdle();
}

bool Files::settleWrites() {
  bool delivered = false;
  // Loops because a completion may hand over more work, which has to be settled too.
  while (writer_ && !writer_->empty()) {
    writer_->awaitIdle();
    writer_->deliver(watcher_);
    delivered = true;
  }
  return delivered;
}

std::optional<Path> Files::pathOf(std::string_view uri) const {
  takePrefix(uri, kRawMark);
  if (takePrefix(uri, kStorage)) return inside(storage_, uri);
  takePrefix(uri, kPackage);
  return inside(package_, uri);
}

std::optional<Path> Files::writablePathOf(std::string_view uri) const {
  takePrefix(uri, kRawMark);
  return takePrefix(uri, kStorage) ? inside(storage_, uri) : std::nullopt;
}

std::optional<std::string> FileChanges::read(std::string_view uri) const {
  // Goes past the resolver and the traces; inside a queued job this runs on the writer's thread.
  const auto path = files_.pathOf(uri);
  return path ? base::readFile(*path) : std::nullopt;
}

std::error_code FileChanges::write(std::string_view uri, std::string_view bytes, base::Access access) const {
  const auto path = files_.writablePathOf(uri);
  return path ? touched(*path, files_.disk_.replace(*path, bytes, access)) : refused();
}

std::error_code FileChanges::append(std::string_view uri, std::string_view bytes) const {
  const auto path = files_.writablePathOf(uri);
  if (!path) return refused();
  // If the folder cannot be made, nothing is appended and that error is returned.
  const std::error_code error = files_.disk_.makeFolders(path->parent_path());
  return touched(*path, error ? error : files_.disk_.append(*path, bytes));
}

std::error_code FileChanges::rename(std::string_view from, std::string_view to) const {
  const auto source = files_.writablePathOf(from);
  const auto target = files_.writablePathOf(to);
  if (!source || !target) return refused();
  const std::error_code error = files_.disk_.rename(*source, *target);
  // The inner call runs first: the source is reported, then the target, whether or not the rename
  // worked.
  return touched(*target, touched(*source, error));
}

std::error_code FileChanges::remove(std::string_view uri) const {
  const auto path = files_.writablePathOf(uri);
  return path ? touched(*path, files_.disk_.remove(*path)) : refused();
}

std::error_code FileChanges::makeFolders(std::string_view uri) const {
  const auto path = files_.writablePathOf(uri);
  return path ? touched(*path, files_.disk_.makeFolders(*path)) : refused();
}

// `result` is worked out before the call, so the change has already been tried when `touched_`
// hears of the place, and a failed one is reported as well.
std::error_code FileChanges::touched(const Path& place, std::error_code result) const {
  if (touched_) touched_(place);
  return result;
}

}  // namespace kivo
