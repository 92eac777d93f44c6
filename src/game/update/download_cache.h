#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/update/revision_index.h"

namespace kivo {
class Files;
}

namespace rozu {

/// The text of what went wrong; nothing on success.
using UpdateError = std::optional<std::string>;

/// The folder of downloaded copies, and the record of which revision of each path is installed.
///
/// The record is the local index, its backup and a journal with a line for each file stored since the last `save`.
/// A file is complete on disk before its line is written, so whenever the power goes the record claims no more than
/// is there.
class DownloadCache {
 public:
  static constexpr std::string_view kFolder = "data://cache2/";
  static constexpr std::string_view kIndexFile = "ruvedirido.idx";

  explicit DownloadCache(kivo::Files& files) : files_(files) {}

  /// Reads the record, recovering from an interrupted run, and drops the copies that a newer package has overtaken.
  [[nodiscard]] UpdateError open();
  [[nodiscard]] UpdateError store(std::string_view path, Revision revision, std::string_view content);
  /// Folds the journal into the index. Files that already say the right thing are not written again.
  [[nodiscard]] UpdateError save();

  [[nodiscard]] bool isOlderThan(std::string_view path, Revision revision) const;
  /// What the server offers: the index last fetched, or else the shipped one. It is read again only once a newer one
  /// has been stored.
  [[nodiscard]] const std::optional<RevisionIndex>& offered();

 private:
  [[nodiscard]] std::optional<RevisionIndex> readIndex(const std::string& uri) const;
  [[nodiscard]] UpdateError adopt(const RevisionIndex& shipped);
  [[nodiscard]] UpdateError replace(std::string_view name, std::string_view content);

  kivo::Files& files_;
  RevisionIndex installed_;
  std::optional<RevisionIndex> offered_;
  bool offeredRead_ = false;
};

}  // namespace rozu
