#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/disk.h"

namespace kivo {

class Files;
class FileWriter;

/// The changes that `Files` makes, from any thread. Each place that a change may have touched goes to `touched`,
/// spelt as `Files::locate` spells it. A result that tests true is a failure.
class FileChanges {
 public:
  using Touched = std::function<void(const std::filesystem::path& place)>;

  FileChanges(const Files& files, Touched touched) : files_(files), touched_(std::move(touched)) {}

  /// Takes the name as it stands, as an "@" name is taken: the resolver belongs to the game's thread.
  [[nodiscard]] std::optional<std::string> read(std::string_view uri) const;
  [[nodiscard]] std::error_code write(std::string_view uri, std::string_view bytes,
                                      base::Access access = base::Access::Everyone) const;
  [[nodiscard]] std::error_code append(std::string_view uri, std::string_view bytes) const;
  [[nodiscard]] std::error_code rename(std::string_view from, std::string_view to) const;
  [[nodiscard]] std::error_code remove(std::string_view uri) const;
  [[nodiscard]] std::error_code makeFolders(std::string_view uri) const;

 private:
  std::error_code touched(const std::filesystem::path& place, std::error_code result) const;

  const Files& files_;
  Touched touched_;
};

/// The file that a resource name stands for, and the density it was drawn at.
struct Resolved {
  std::string uri;
  float scale = 1;
  /// Another file that the name could stand for lies behind this one, as the shipped copy lies behind a download.
  bool standsIn = false;
};

/// Files by name: "res://" is the read-only package, "data://" the writable storage, and a name with neither lies
/// in the package. No name can leave those two folders.
///
/// Reading goes through the resolver, unless the name starts with "@". Changes never do, and only reach "data://".
/// A result that tests true is a failure.
class Files {
 public:
  using Resolver = std::function<std::optional<Resolved>(std::string_view uri)>;
  /// Hears one line about each file read, for a developer's log or a test.
  using Trace = std::function<void(std::string_view line)>;
  /// Hears, after each change and whether or not it succeeded, the place on this machine that it may have touched: a
  /// file, or a folder with all that it holds. It is spelt as `locate` spells it.
  using Watcher = std::function<void(const std::filesystem::path& place)>;

  Files(std::filesystem::path package, std::filesystem::path storage);
  /// Makes its changes through `disk`, which must outlive it.
  Files(std::filesystem::path package, std::filesystem::path storage, base::Disk& disk);
  Files(const Files&) = delete;
  Files& operator=(const Files&) = delete;
  /// Waits for the changes handed to `later`; their completions no longer run.
  ~Files();

  void setResolver(Resolver resolver) { resolver_ = std::move(resolver); }
  /// Each trace added hears every read from then on.
  void addTrace(Trace trace) { traces_.push_back(std::move(trace)); }
  void setWatcher(Watcher watcher) { watcher_ = std::move(watcher); }
  /// Hears of a file that its reader found damaged, by the name it resolved to. True when the file has been set
  /// aside, so that its name may stand for another now.
  using Distrust = std::function<bool(const Resolved& file)>;
  void setDistrust(Distrust distrust) { distrust_ = std::move(distrust); }

  /// Nothing when the resolver finds no file. Without a resolver, and for "@" names, the name stands for itself.
  [[nodiscard]] std::optional<Resolved> resolve(std::string_view uri) const;
  /// Where the resolved name lies on this machine, whether or not there is a file, in its normal form and with no
  /// separator at the end.
  [[nodiscard]] std::optional<std::filesystem::path> locate(std::string_view uri) const;

  /// True for files and folders.
  [[nodiscard]] bool exists(std::string_view uri) const;
  [[nodiscard]] std::optional<std::string> read(std::string_view uri) const;
  /// Reads a file and gives its bytes and the name it resolved to to `parse`, whose empty result means damaged bytes.
  /// A damaged file that is set aside (see `setDistrust`) gives way to the next one that the name stands for, so a
  /// reader of any kind falls back from a damaged copy in the same way. Empty when no file, or no sound one, serves.
  template <class Parse>
  [[nodiscard]] auto readParsed(std::string_view uri, Parse&& parse) const
      -> std::invoke_result_t<Parse&, std::string, const Resolved&> {
    for (;;) {
      std::optional<std::pair<Resolved, std::string>> file = readResolved(uri);
      if (!file) return {};
      auto parsed = parse(std::move(file->second), std::as_const(file->first));
      if (parsed || !distrust_ || !distrust_(file->first)) return parsed;
    }
  }
  /// As `readParsed`, for a `parse` that throws on damaged bytes. When no copy is sound, the last copy's error goes on;
  /// when there is none, "Cannot open uri ...".
  template <class Parse>
  [[nodiscard]] auto parseFile(std::string_view uri, Parse&& parse) const -> std::invoke_result_t<Parse&, std::string> {
    using Value = std::invoke_result_t<Parse&, std::string>;
    std::exception_ptr error;
    std::optional<Value> value = readParsed(uri, [&](std::string bytes, const Resolved&) -> std::optional<Value> {
      try {
        return parse(std::move(bytes));
      } catch (const std::exception&) {
        error = std::current_exception();
        return std::nullopt;
      }
    });
    if (value) return std::move(*value);
    if (error) std::rethrow_exception(error);
    throw std::runtime_error("Cannot open uri " + std::string(uri));
  }
  /// The names in a folder, in byte order. Does not use the resolver.
  [[nodiscard]] std::vector<std::string> list(std::string_view folder) const;

  /// Replaces a file atomically, making its folders.
  [[nodiscard]] std::error_code write(std::string_view uri, std::string_view bytes,
                                      base::Access access = base::Access::Everyone);
  [[nodiscard]] std::error_code append(std::string_view uri, std::string_view bytes);
  [[nodiscard]] std::error_code rename(std::string_view from, std::string_view to);
  [[nodiscard]] std::error_code remove(std::string_view uri);
  [[nodiscard]] std::error_code makeFolders(std::string_view uri);
  /// The same changes, made at once on this thread and told to the watcher.
  [[nodiscard]] const FileChanges& changes() const { return changes_; }

  /// Hands `work` to a thread of its own, which makes changes in the order handed over, so that this thread never
  /// waits for the disk. `done` runs on this thread in a later `deliverWrites`, once the watcher has heard of what
  /// `work` touched. A file changed this way is read again only after its `done`.
  void later(std::function<void(const FileChanges& changes)> work, std::function<void()> done = {});
  /// Runs the completions of the work that is finished. The host does so at the start of each frame.
  void deliverWrites();
  /// Waits until the work handed over so far is finished. Its completions still wait for `deliverWrites`.
  void awaitWrites();
  /// Waits for the work handed over, runs the completions, and goes on while they hand over more. Whether any ran.
  bool settleWrites();

 private:
  friend class FileChanges;

  [[nodiscard]] std::optional<std::pair<Resolved, std::string>> readResolved(std::string_view uri) const;
  void traceRead(std::string_view uri) const;
  [[nodiscard]] std::optional<std::filesystem::path> pathOf(std::string_view uri) const;
  [[nodiscard]] std::optional<std::filesystem::path> writablePathOf(std::string_view uri) const;

  std::filesystem::path package_;
  std::filesystem::path storage_;
  base::Disk realDisk_;
  base::Disk& disk_;
  Resolver resolver_;
  std::vector<Trace> traces_;
  Watcher watcher_;
  Distrust distrust_;
  FileChanges changes_{*this, [this](const std::filesystem::path& place) {
                         if (watcher_) watcher_(place);
                       }};
  /// Made when first needed, and destroyed first, since its thread uses the rest.
  std::unique_ptr<FileWriter> writer_;
};

}  // namespace kivo
