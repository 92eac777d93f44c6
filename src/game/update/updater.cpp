#include "game/update/updater.h"

#include "base/log.h"
#include "base/shield.h"
#include "base/text.h"
#include "game/shell/settings.h"
#include "game/update/http_client.h"

namespace rozu {
namespace {

constexpr std::string_view kRevisionFile = "ruvedirido.rev";
constexpr std::string_view kIndexFile = DownloadCache::kIndexFile;
constexpr int kMaxTransfers = 2;

}  // namespace

/// One pass: revision, index, files. The updater owns it; transfers hold it weakly, so they may outlive both.
class Updater::Run : public std::enable_shared_from_this<Run> {
 public:
  Run(Updater& updater, Request request) : updater_(updater), request_(std::move(request)), cache_(updater.cache_) {}

  void start() {
    if (const UpdateError error = updater_.openCache()) return finish(error);
    if (request_.args.notUpdateIndex) return listFiles();
    fetch(kRevisionFile, [this](const Fetched& answer) { onRevision(answer); });
  }

 private:
  struct File {
    std::string path;
    Revision revision;
  };

  void fetch(std::string_view name, std::function<void(const Fetched&)> handler) {
    updater_.fetcher_.get(updater_.settings_.contentUrl(name), whileRunning(std::move(handler)));
  }

  /// Answers come on later frames, and may find the run gone.
  template <class Argument>
  std::function<void(const Argument&)> whileRunning(std::function<void(const Argument&)> handler) {
    return [run = weak_from_this(), handler = std::move(handler)](const Argument& argument) {
      if (const auto alive = run.lock()) handler(argument);
    };
  }

  void onRevision(const Fetched& answer) {
    if (answer.error) return finish(answer.error);
    const auto revision = base::parseNumber<Revision>(base::trim(answer.content));
    if (!revision) return finish("invalid response content");
    base::log("resource revision: {}", *revision);
    if (*revision == 0 || !cache_.isOlderThan(kIndexFile, *revision)) return listFiles();
    fetch(fmt::format("{}.{}", kIndexFile, *revision),
          [this, revision](const Fetched& index) { onIndex(index, *revision); });
  }

  void onIndex(const Fetched& answer, Revision revision) {
    if (answer.error) return finish(answer.error);
    const std::optional<RevisionIndex> index = parseIndex(answer.content);
    if (!index) return finish("incomplete index");
    cache_.store(std::string(kIndexFile), revision, answer.content,
                 whileRunning<UpdateError>([this](const UpdateError& error) { error ? finish(error) : listFiles(); }));
  }

  void listFiles() {
    const std::optional<RevisionIndex>& offered = cache_.offered();
    if (!offered) return finish(fmt::format("Cannot open {}", kIndexFile));
    firstError_ = base::shielded("listing an update", [&] { chooseFrom(*offered); });
    keepTransfersGoing();
  }

  void chooseFrom(const RevisionIndex& offered) {
    const UpdateArgs& args = request_.args;
    const auto consider = [&](const std::string& path, Revision revision) {
      // The filter first: it is cheaper than a look-up.
      if ((args.filter && !args.filter(path)) || !cache_.isOlderThan(path, revision)) return;
      if (isSafeIndexPath(path)) {
        due_.push_back({path, revision});
      } else {
        base::log("refused the index path {}", path);
      }
    };
    if (args.fileName.empty()) {
      for (const auto& [path, revision] : offered) consider(path, revision);
    } else {
      for (const auto* entry : cache_.offeredNamed(args.fileName)) consider(entry->first, entry->second);
    }
    if (args.onIndexDone) args.onIndexDone(static_cast<int>(offered.size()), static_cast<int>(due_.size()));
  }

  void keepTransfersGoing() {
    for (; !firstError_ && !due_.empty() && transfers_ < kMaxTransfers; due_.pop_front()) {
      const File& file = due_.front();
      ++transfers_;
      fetch(fmt::format("{}.{}", file.path, file.revision),
            [this, file](const Fetched& answer) { onFile(file, answer); });
    }
    if (transfers_ > 0) return;
    cache_.save(whileRunning<UpdateError>(
        [this](const UpdateError& saveError) { finish(firstError_ ? firstError_ : saveError); }));
  }

  /// A worker stays busy with its file until the file is stored, as the next one starts only then.
  void onFile(const File& file, const Fetched& answer) {
    if (answer.error) return onStored(file, answer.error);
    if (answer.unsized) return confirm(file, answer.content);
    store(file, answer.content);
  }

  void store(const File& file, const std::string& content) {
    cache_.store(file.path, file.revision, content,
                 whileRunning<UpdateError>([this, file](const UpdateError& error) { onStored(file, error); }));
  }

  /// Content that only the end of its connection delimited may have been cut short, which nothing in it tells. It
  /// is believed whole when a second transfer brings the same bytes. Otherwise it is neither installed nor recorded,
  /// so the copy in use stays, and the next run tries again.
  void confirm(const File& file, std::string first) {
    fetch(fmt::format("{}.{}", file.path, file.revision), [this, file, first = std::move(first)](const Fetched& again) {
      if (again.error) return onStored(file, again.error);
      if (again.content == first) return store(file, first);
      base::log("{} came twice unlike itself, and waits for the next update", file.path);
      onStored(file, std::nullopt, false);
    });
  }

  void onStored(const File& file, UpdateError error, bool stored = true) {
    --transfers_;
    if (!error && stored && request_.args.onFileDone) {
      error = base::shielded("reporting a download", [&] { request_.args.onFileDone(file.path); });
    }
    if (!firstError_) firstError_ = error;
    keepTransfersGoing();
  }

  void finish(const UpdateError& error) {
    // The turn is given up only afterwards, so a run asked for by the callback queues behind those that wait.
    if (request_.callback) base::shielded("the callback of an update", [&] { request_.callback(error); });
    updater_.active_.reset();
    updater_.startWaitingRuns();
  }

  Updater& updater_;
  Request request_;
  DownloadCache& cache_;
  std::deque<File> due_;
  int transfers_ = 0;
  UpdateError firstError_;
};

Updater::Updater(kivo::Files& files, Fetcher& fetcher, const Settings& settings)
    : fetcher_(fetcher), settings_(settings), cache_(files) {
  if (const UpdateError error = openCache()) base::log("{}", *error);
}

UpdateError Updater::openCache() {
  if (cacheOpen_) return std::nullopt;
  UpdateError error = cache_.open();
  cacheOpen_ = !error;
  return error;
}

void Updater::update(UpdateArgs args, UpdateCallback callback) {
  waiting_.push_back({std::move(args), std::move(callback)});
  startWaitingRuns();
}

bool Updater::setAside(const kivo::Resolved& file) { return !openCache() && cache_.setAside(file); }

void Updater::startWaitingRuns() {
  // Runs that end at once come back here. Looping keeps a long queue of them off the stack.
  if (std::exchange(starting_, true)) return;
  while (!active_ && !waiting_.empty()) {
    const auto run = std::make_shared<Run>(*this, std::move(waiting_.front()));
    waiting_.pop_front();
    active_ = run;
    run->start();
  }
  starting_ = false;
}

}  // namespace rozu
