#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/update/download_cache.h"

namespace rozu {

class Fetcher;
struct Settings;

using UpdateCallback = std::function<void(const UpdateError& error)>;

struct UpdateArgs {
  /// Which paths of the index to bring up to date. Without one, all of them.
  std::function<bool(std::string_view path)> filter = {};
  /// When given, only the paths whose last component it is are looked at, and found without going through the index.
  std::string fileName = {};
  /// Works from the index that is here already and does not ask the server for a newer one.
  bool notUpdateIndex = false;
  /// Called once, when the files to fetch are known.
  std::function<void(int total, int toFetch)> onIndexDone = {};
  std::function<void(const std::string& path)> onFileDone = {};
};

/// Keeps the downloaded copies in step with the content server, two transfers at a time. Downloads are data only.
class Updater {
 public:
  /// Drops at once the copies that a newer package has overtaken, so that this holds even if no run ever follows.
  Updater(kivo::Files& files, Fetcher& fetcher, const Settings& settings);
  Updater(const Updater&) = delete;
  Updater& operator=(const Updater&) = delete;

  /// Runs take turns in the order asked for. Each calls back exactly once, with its first error, and on a later frame
  /// unless it fails before it has a turn or touches the disk. Files stored before a failure are not fetched again.
  void update(UpdateArgs args, UpdateCallback callback);
  /// See `DownloadCache::setAside`.
  bool setAside(const kivo::Resolved& file);

 private:
  struct Request {
    UpdateArgs args;
    UpdateCallback callback;
  };
  class Run;

  void startWaitingRuns();
  [[nodiscard]] UpdateError openCache();

  Fetcher& fetcher_;
  const Settings& settings_;
  /// Runs take turns with it. Until it has been opened without an error, each run tries again.
  DownloadCache cache_;
  bool cacheOpen_ = false;
  std::deque<Request> waiting_;
  std::shared_ptr<Run> active_;
  bool starting_ = false;
};

}  // namespace rozu
