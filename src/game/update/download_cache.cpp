#include "game/update/download_cache.h"

#include <utility>

#include <fmt/core.h>

#include "engine/host/files.h"

namespace rozu {
namespace {

constexpr std::string_view kLocalIndex = "local.index";
constexpr std::string_view kBackup = "local.indexbak";
constexpr std::string_view kJournal = "local.index.tmp";

std::string cached(std::string_view name) { return fmt::format("@{}{}", DownloadCache::kFolder, name); }
std::string shipped(std::string_view name) { return fmt::format("@res://{}", name); }

UpdateError failureToWrite(std::error_code error, std::string_view name) {
  return error ? UpdateError("Cannot write uri " + cached(name)) : std::nullopt;
}

}  // namespace

UpdateError DownloadCache::open() {
  std::optional<RevisionIndex> index = readIndex(cached(kLocalIndex));
  const bool damaged = !index && files_.exists(cached(kLocalIndex));
  if (damaged) index = readIndex(cached(kBackup));
  installed_ = std::move(index).value_or(RevisionIndex{});

  const std::string journal = files_.read(cached(kJournal)).value_or("");
  for (const auto& [path, revision] : parseJournal(journal)) installed_[path] = revision;

  if (UpdateError error = adopt(readIndex(shipped(kLocalIndex)).value_or(RevisionIndex{}))) return error;
  // Even a journal of half a line must go, or the next line would be glued to it.
  return damaged || !journal.empty() ? save() : std::nullopt;
}

UpdateError DownloadCache::adopt(const RevisionIndex& shipped) {
  for (const auto& [path, revision] : shipped) {
    if (!isOlderThan(path, revision)) continue;
    // A downloaded copy is looked up first, so an old one would hide what the package has brought since.
    if (files_.exists(cached(path))) {
      if (UpdateError error = failureToWrite(files_.remove(cached(path)), path)) return error;
    }
    installed_[path] = revision;
  }
  return std::nullopt;
}

UpdateError DownloadCache::store(std::string_view path, Revision revision, std::string_view content) {
  if (path == kIndexFile) offeredRead_ = false;
  if (UpdateError error = failureToWrite(files_.write(cached(path), content), path)) return error;
  installed_.insert_or_assign(std::string(path), revision);
  return failureToWrite(files_.append(cached(kJournal), formatIndexLine(path, revision)), kJournal);
}

UpdateError DownloadCache::save() {
  const std::string text = formatIndex(installed_);
  if (UpdateError error = replace(kBackup, text)) return error;
  if (UpdateError error = replace(kLocalIndex, text)) return error;
  return replace(kJournal, "");
}

bool DownloadCache::isOlderThan(std::string_view path, Revision revision) const {
  const auto entry = installed_.find(path);
  return entry == installed_.end() || entry->second < revision;
}

const std::optional<RevisionIndex>& DownloadCache::offered() {
  if (!std::exchange(offeredRead_, true)) {
    offered_ = readIndex(cached(kIndexFile));
    if (!offered_) offered_ = readIndex(shipped(kIndexFile));
  }
  return offered_;
}

std::optional<RevisionIndex> DownloadCache::readIndex(const std::string& uri) const {
  return parseIndex(files_.read(uri).value_or(""));
}

UpdateError DownloadCache::replace(std::string_view name, std::string_view content) {
  if (files_.read(cached(name)) == content) return std::nullopt;
  return failureToWrite(files_.write(cached(name), content), name);
}

}  // namespace rozu
