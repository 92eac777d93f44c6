#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "game/net/waiting_list.h"
#include "game/services/work_slots.h"
#include "game/shell/record_table.h"

namespace kivo {
class Files;
}

namespace rozu {

class Fetcher;
struct Fetched;

/// Keeps profile pictures in "data://fbcache/", so that each is downloaded once.
class PictureCache {
 public:
  using Failure = std::optional<std::string>;
  using OnPicture = std::function<void(const Failure& err, const std::string& localName)>;

  PictureCache(kivo::Files& files, Fetcher& http);

  /// Answers with the resource name of the local copy; at once, if there is one.
  void download(std::string_view address, OnPicture onPicture);

 private:
  static constexpr int kParallelDownloads = 2;

  void arrived(const std::string& fileName, const Fetched& fetched);

  kivo::Files& files_;
  Fetcher& http_;
  /// 1 under the file name of every picture fetched so far.
  RecordTable fetched_;
  /// By file name, whether the download runs or is queued.
  std::map<std::string, WaitingList<const Failure&, const std::string&>> waiting_;
  WorkSlots slots_{kParallelDownloads};
};

}  // namespace rozu
