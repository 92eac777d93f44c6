#include "game/update/download_cache.h"

#include <utility>

#include <fmt/core.h>

#include "base/log.h"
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

UpdateError replace(const kivo::FileChanges& changes, std::string_view name, std::string_view content) {
  if (changes.read(cached(name)) == content) return std::nullopt;
  return failureToWrite(changes.write(cached(name), content), name);
}

}  // namespace

struct DownloadCache::Written {
  RevisionIndex index;
};

DownloadCache::DownloadCache(kivo::Files& files)
    : files_(files), written_(std::make_shared<Written>()), self_(std::make_shared<DownloadCache*>(this)) {}

UpdateError DownloadCache::open() {
  // The writer's thread may still be storing for an earlier attempt; what it holds is what this one reads.
  files_.awaitWrites();
  std::optional<RevisionIndex> index = readIndex(cached(kLocalIndex));
  const bool damaged = !index && files_.exists(cached(kLocalIndex));
  if (damaged) index = readIndex(cached(kBackup));
  installed_ = std::move(index).value_or(RevisionIndex{});

  const std::string journal = files_.read(cached(kJournal)).value_or("");
  for (const auto& [path, revision] : parseJournal(journal)) installed_[path] = revision;

  UpdateError error = adopt(readIndex(shipped(kLocalIndex)).value_or(RevisionIndex{}));
  // Even a journal of half a line must go, or the next line would be glued to it.
  if (!error && (damaged || !journal.empty())) error = saveTo(files_.changes(), installed_);
  written_->index = installed_;
  return error;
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

void DownloadCache::store(std::string path, Revision revision, std::string content, Done done) {
  struct Outcome {
    bool stored = false;
    UpdateError error;
  };
  const auto outcome = std::make_shared<Outcome>();
  files_.later(
      [written = written_, outcome, path, revision, content = std::move(content)](const kivo::FileChanges& changes) {
        outcome->error = failureToWrite(changes.write(cached(path), content), path);
        if (outcome->error) return;
        outcome->stored = true;
        written->index.insert_or_assign(path, revision);
        outcome->error = failureToWrite(changes.append(cached(kJournal), formatIndexLine(path, revision)), kJournal);
      },
      [self = std::weak_ptr(self_), outcome, path, revision, done = std::move(done)] {
        const auto cache = self.lock();
        if (!cache) return;
        if (outcome->stored) {
          (*cache)->installed_.insert_or_assign(path, revision);
          if (path == kIndexFile) (*cache)->offeredRead_ = false;
        }
        done(outcome->error);
      });
}

void DownloadCache::save(Done done) {
  const auto error = std::make_shared<UpdateError>();
  files_.later(
      [written = written_, error](const kivo::FileChanges& changes) { *error = saveTo(changes, written->index); },
      [self = std::weak_ptr(self_), error, done = std::move(done)] {
        if (self.lock()) done(*error);
      });
}

UpdateError DownloadCache::saveTo(const kivo::FileChanges& changes, const RevisionIndex& index) {
  const std::string text = formatIndex(index);
  if (UpdateError error = replace(changes, kBackup, text)) return error;
  if (UpdateError error = replace(changes, kLocalIndex, text)) return error;
  return replace(changes, kJournal, "");
}

bool DownloadCache::setAside(const kivo::Resolved& file) {
  if (!file.uri.starts_with(kFolder)) return false;
  const std::string path = file.uri.substr(kFolder.size());
  base::log("The downloaded {} is damaged: {} until the next update brings it again", path,
            file.standsIn ? "the shipped copy serves" : "there is no other copy, so it is missing");
  // Revision 0 is older than any that is offered, and a newer package's own revision takes its place at the next
  // start, so the index keeps its form.
  installed_.insert_or_assign(path, 0);
  files_.later([written = written_, path](const kivo::FileChanges& changes) {
    written->index.insert_or_assign(path, 0);
    if (failureToWrite(changes.remove(cached(path)), path)) base::log("Cannot delete {}", cached(path));
    if (failureToWrite(changes.append(cached(kJournal), formatIndexLine(path, 0)), kJournal)) {
      base::log("Cannot write uri {}", cached(kJournal));
    }
  });
  return true;
}

bool DownloadCache::isOlderThan(std::string_view path, Revision revision) const {
  const auto entry = installed_.find(path);
  return entry == installed_.end() || entry->second < revision;
}

const std::optional<RevisionIndex>& DownloadCache::offered() {
  if (!std::exchange(offeredRead_, true)) {
    offered_ = readIndex(cached(kIndexFile));
    if (!offered_) offered_ = readIndex(shipped(kIndexFile));
    offeredByName_.clear();
  }
  return offered_;
}

const std::vector<const RevisionIndex::value_type*>& DownloadCache::offeredNamed(std::string_view fileName) {
  static const std::vector<const RevisionIndex::value_type*> kNone;
  if (!offered()) return kNone;
  if (offeredByName_.empty()) {
    for (const auto& entry : *offered_) offeredByName_[std::string(lastComponent(entry.first))].push_back(&entry);
  }
  const auto found = offeredByName_.find(fileName);
  return found != offeredByName_.end() ? found->second : kNone;
}

std::optional<RevisionIndex> DownloadCache::readIndex(const std::string& uri) const {
  return parseIndex(files_.read(uri).value_or(""));
}

}  // namespace rozu
