/*
 * Compares a package with the ledger of the previous run, gives changed paths a new revision, and
 * writes what differs to res/ and content/. run() keeps a fixed order: record() settles the
 * revisions, keep() picks what must be written, then come the files, the indexes, the ledger and
 * the sweep. before_ and after_ are the old and new ledgers, and wanted_ gathers the paths that
 * the sweep must spare.
 */
#include "package/publisher.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <future>
#include <thread>

#include <fmt/format.h>

#include "art/renderer.h"
#include "package/disk.h"

namespace assets {
namespace {

namespace fs = std::filesystem;

constexpr const char* kIndex = "ruvedirido.idx";
constexpr const char* kRevision = "ruvedirido.rev";
constexpr const char* kLocalIndex = "local.index";
constexpr const char* kLedger = "assets.ledger";
constexpr const char* kIndexEnd = "0 *end*\n";

struct Version {
  int64_t revision = 0;
  std::string digest;
};

/// The version of each published path, the index included.
using Ledger = std::map<std::string, Version>;

struct File {
  const Output* output;
  std::string path;
  int64_t revision;
  bool shipped;
};

class Publisher {
 public:
  explicit Publisher(const Destination& destination)
      : destination_(destination), res_(destination.folder / "res"), content_(destination.folder / "content") {
    std::ifstream ledger(destination.folder / kLedger);
    Version version;
    // Reads the fields in the order in which writeLedger() puts them. As >> splits at whitespace,
    // no field may contain any.
    for (std::string path; ledger >> version.revision >> version.digest >> path;) before_[path] = version;
    // The new revision must exceed those already given, even if the clock went back: with the
    // index last at 1000 and now at 990 it is 1001. Looking at the index is enough, since a new
    // revision of a file changes the index too.
    nextRevision_ = std::max(destination.now, before_[kIndex].revision + 1);
  }

  size_t run(const Package& package, const std::set<std::string>& downloads, const std::set<std::string>& alsoShipped) {
    std::vector<File> files;
    for (const auto& [name, output] : package.outputs()) {
      const bool isDownload = downloads.contains(name);
      // A path in both sets gives two entries, "extraRes/name" and "name", each with a revision of
      // its own.
      if (isDownload) files.push_back({&output, "extraRes/" + name, record("extraRes/" + name, output.digest), false});
      if (!isDownload || alsoShipped.contains(name))
        files.push_back({&output, name, record(name, output.digest), true});
    }
    std::vector<File> stale;
    for (const File& file : files) {
      if (!keep(file)) stale.push_back(file);
    }
    writeInParallel(stale);
    writeIndexes(files);
    writeLedger();
    sweep(res_);
    sweep(content_);
    return stale.size();
  }

 private:
  int64_t record(const std::string& path, const std::string& digest) {
    const Version& before = before_[path];
    // An equal digest keeps the old revision, so nextRevision_ marks a change, and keep() tests
    // for it.
    after_[path] = {before.digest == digest ? before.revision : nextRevision_, digest};
    return after_[path].revision;
  }

  [[nodiscard]] fs::path published(const std::string& path, int64_t revision) const {
    return content_ / fmt::format("{}.{}", path, revision);
  }

  /// Saves the file's copies from the sweep and tells whether they are already right.
  bool keep(const File& file) {
    const fs::path copy = published(file.path, file.revision);
    wanted_.insert(copy);
    if (file.shipped) wanted_.insert(res_ / file.path);
    // Copies in res/ have no revision in their names, so their existence alone would not show that
    // they are outdated.
    return file.revision != nextRevision_ && fs::exists(copy) && (!file.shipped || fs::exists(res_ / file.path));
  }

  [[nodiscard]] std::string bytesOf(const Output& output) const {
    if (const auto* bytes = std::get_if<std::string>(&output.content)) return *bytes;
    // The digest names the cache file, so a picture drawn once is read back by later builds.
    const fs::path cached = destination_.cache / (output.digest + ".png");
    if (fs::exists(cached)) return readFile(cached);
    std::string png = renderPng(std::get<Atlas>(output.content));
    writeFile(cached, png);
    return png;
  }

  void writeInParallel(const std::vector<File>& files) const {
    std::atomic<size_t> next = 0;
    const auto work = [&] {
      // The atomic increment hands each index to one worker.
      for (size_t i = next++; i < files.size(); i = next++) {
        const std::string bytes = bytesOf(*files[i].output);
        writeFile(published(files[i].path, files[i].revision), bytes);
        if (files[i].shipped) writeFile(res_ / files[i].path, bytes);
      }
    };
    std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    // get() rethrows a worker's exception here, before the indexes and the ledger are written, so
    // a failed run leaves the old ledger in place.
    for (auto& worker : workers) worker.get();
  }

  void writeIndexes(const std::vector<File>& files) {
    std::string all;
    std::string shipped;
    for (const File& file : files) {
      const std::string line = fmt::format("{} {}\n", file.revision, file.path);
      all += line;
      if (file.shipped) shipped += line;
    }
    // The index's own revision comes from the digest of the file lines, so it cannot be one of
    // them. The local index adds it as a last line.
    const int64_t revision = record(kIndex, digestOf(all));
    write(res_ / kIndex, all + kIndexEnd);
    write(res_ / kLocalIndex, fmt::format("{}{} {}\n{}", shipped, revision, kIndex, kIndexEnd));
    write(published(kIndex, revision), all + kIndexEnd);
    // Written last, so that the index it refers to is already in content/.
    write(content_ / kRevision, fmt::format("{}\n", revision));
  }

  void writeLedger() const {
    std::string text;
    for (const auto& [path, version] : after_)
      text += fmt::format("{} {} {}\n", version.revision, version.digest, path);
    writeFile(destination_.folder / kLedger, text);
  }

  void write(const fs::path& path, const std::string& text) {
    // Without this the sweep would delete the file again.
    wanted_.insert(path);
    writeFile(path, text);
  }

  void sweep(const fs::path& folder) const {
    // Collected first, because removing files while iterating may upset the iterator.
    std::vector<fs::path> strays;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
      if (entry.is_regular_file() && !wanted_.contains(entry.path())) strays.push_back(entry.path());
    }
    for (const fs::path& stray : strays) fs::remove(stray);
  }

  const Destination& destination_;
  const fs::path res_;
  const fs::path content_;
  Ledger before_;
  Ledger after_;
  int64_t nextRevision_ = 0;
  std::set<fs::path> wanted_;
};

}  // namespace

size_t publish(const Package& package, const std::set<std::string>& downloads, const Destination& destination,
               const std::set<std::string>& alsoShipped) {
  return Publisher(destination).run(package, downloads, alsoShipped);
}

}  // namespace assets
