#pragma once

#include <deque>
#include <map>
#include <vector>

#include <fmt/core.h>

#include "base/disk.h"
#include "engine/host/files.h"
#include "game/update/http_client.h"
#include "game/update/revision_index.h"

namespace support {

/// A content server in memory that answers when it is told to.
class FakeContent : public rozu::Fetcher {
 public:
  static constexpr std::string_view kUrl = "http://content/";

  /// Each answer also waits for what it leads `disk` to write, as though the disk were quick.
  explicit FakeContent(kivo::Files* disk = nullptr) : disk_(disk) {}

  /// What a file of that revision holds.
  static std::string contentOf(std::string_view path, rozu::Revision revision) {
    return fmt::format("revision {} of {}", revision, path);
  }

  void publish(rozu::Revision revision, const std::vector<std::string>& changedPaths) {
    for (const std::string& path : changedPaths) {
      index[path] = revision;
      files[fmt::format("{}.{}", path, revision)] = contentOf(path, revision);
    }
    files["ruvedirido.rev"] = fmt::format("{}\n", revision);
    files[fmt::format("ruvedirido.idx.{}", revision)] = rozu::formatIndex(index);
  }

  void get(std::string url, std::function<void(rozu::Fetched)> onData) override {
    asked.push_back(url.substr(kUrl.size()));
    pending_.emplace_back(asked.back(), std::move(onData));
    mostAtOnce = std::max(mostAtOnce, pending_.size());
  }

  /// Answers the oldest request; false when there is none.
  bool answerOne() {
    if (pending_.empty()) return false;
    const auto [name, onData] = std::move(pending_.front());
    pending_.pop_front();
    auto body = files.contains(name) ? files[name] : base::readFile(folder / name);
    const auto cut = cuts.find(name);
    if (body && cut != cuts.end() && cut->second > 0) {
      --cut->second;
      body->resize(body->size() / 2);
    }
    const bool withoutLength = unsized || cut != cuts.end();
    onData(body && !down ? rozu::Fetched{.content = *body, .unsized = withoutLength}
                         : rozu::Fetched{{}, "404 Not Found"});
    if (disk_ != nullptr) disk_->settleWrites();
    return true;
  }

  void answerAll() {
    while (answerOne()) {
    }
  }

  rozu::RevisionIndex index;
  std::map<std::string, std::string> files;
  /// Serves what `files` lacks.
  std::filesystem::path folder;
  bool down = false;
  /// Every answer comes without a length, ended only by the connection.
  bool unsized = false;
  /// Answers, without a length, with the first half of the file as often as it says.
  std::map<std::string, int> cuts;
  std::vector<std::string> asked;
  std::size_t mostAtOnce = 0;

 private:
  kivo::Files* disk_;
  std::deque<std::pair<std::string, std::function<void(rozu::Fetched)>>> pending_;
};

}  // namespace support
