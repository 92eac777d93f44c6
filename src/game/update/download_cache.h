#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/update/revision_index.h"

namespace kivo {
class Files;
class FileChanges;
struct Resolved;
}  // namespace kivo

namespace rozu {

/// The text of what went wrong; nothing on success.
using UpdateError = std::optional<std::string>;

/// The folder of downloaded copies, and the record of which revision of each path is installed.
///
/// The record is the local index, its backup and a journal with a line for each file stored since the last `save`.
/// A file is complete on disk before its line is written, so whenever the power goes the record claims no more than
/// is there. Storing and saving are done by the files' writer thread, one after another in the order asked for; the
/// game's thread hands over the bytes and hears of the result on a later frame.
class DownloadCache {
 public:
  static constexpr std::string_view kFolder = "data://cache2/";
  static constexpr std::string_view kIndexFile = "ruvedirido.idx";

  using Done = std::function<void(const UpdateError& error)>;

  explicit DownloadCache(kivo::Files& files);
  DownloadCache(const DownloadCache&) = delete;
  DownloadCache& operator=(const DownloadCache&) = delete;

  /// Reads the record, recovering from an interrupted run, and drops the copies that a newer package has overtaken.
  /// Done at once, on this thread.
  [[nodiscard]] UpdateError open();
  /// Writes the file and then its journal line. Only once the file is written does the path count as installed. `done`
  /// does not run if this cache has gone by then.
  void store(std::string path, Revision revision, std::string content, Done done);
  /// Folds the journal into the index, after every file handed over before. Files that already say the right thing
  /// are not written again.
  void save(Done done);

  /// A downloaded copy that its reader found damaged: it is deleted and counts as never installed, so that the
  /// package's copy serves, where there is one, and the next run fetches it again. False for a file outside the folder.
  bool setAside(const kivo::Resolved& file);

  [[nodiscard]] bool isOlderThan(std::string_view path, Revision revision) const;
  /// What the server offers: the index last fetched, or else the shipped one. It is read again only once a newer one
  /// has been stored.
  [[nodiscard]] const std::optional<RevisionIndex>& offered();
  /// The entries of `offered` whose path has this last component.
  [[nodiscard]] const std::vector<const RevisionIndex::value_type*>& offeredNamed(std::string_view fileName);

 private:
  /// The record as the writer's thread has written it, which only that thread touches once the cache is open.
  struct Written;

  [[nodiscard]] std::optional<RevisionIndex> readIndex(const std::string& uri) const;
  [[nodiscard]] UpdateError adopt(const RevisionIndex& shipped);
  [[nodiscard]] static UpdateError saveTo(const kivo::FileChanges& changes, const RevisionIndex& index);

  kivo::Files& files_;
  RevisionIndex installed_;
  std::shared_ptr<Written> written_;
  std::optional<RevisionIndex> offered_;
  bool offeredRead_ = false;
  /// The entries of `offered_` by their last component, made when first asked for.
  std::map<std::string, std::vector<const RevisionIndex::value_type*>, std::less<>> offeredByName_;
  /// Completions that outlive this cache find it gone.
  std::shared_ptr<DownloadCache*> self_;
};

}  // namespace rozu
