#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/shell/record_table.h"
#include "game/update/updater.h"

namespace rozu {

struct DebugSwitches;

/// Asks the player about a failed download and then calls one of the two.
using RetryPrompt = std::function<void(std::function<void()> retry, std::function<void()> giveUp)>;

/// Pictures and sounds that the package leaves out: whole packs by id, and single files by name.
///
/// The pack file "extraRes/ani/x.png" is used as "res://ani/x.png" once it is here. With `NO_DLC` or `NO_UPDATE`
/// everything counts as present. Callbacks may come before the call returns, or after the caller's screen has gone.
class Packs {
 public:
  static constexpr std::string_view kRemotePath = "extraRes/";

  Packs(kivo::Files& files, Updater& updater, const DebugSwitches& switches);
  Packs(const Packs&) = delete;
  Packs& operator=(const Packs&) = delete;

  /// Reads the pack lists and the records again. The first update stage may have brought newer lists.
  void init();
  /// The packs that count as owned while no record of them has been written. Takes effect at the next `init`.
  void setDefaultData(std::vector<std::string> packIds) { defaultPacks_ = std::move(packIds); }
  /// Without a prompt, a failure goes straight to the callback.
  void setRetryPrompt(RetryPrompt prompt) { prompt_ = std::move(prompt); }

  /// Whether the pack is owned.
  [[nodiscard]] bool check(std::string_view packId) const;
  /// Fetches what is missing of the pack and records it as owned. An unknown id fails without a prompt.
  void download(const std::string& packId, UpdateCallback callback,
                std::function<void(int total, int toFetch)> onIndexDone = {},
                std::function<void(const std::string& path)> onFileDone = {});

  /// Whether a file was downloaded under exactly this name.
  [[nodiscard]] bool checkFile(std::string_view name) const;
  /// Fetches every file of the index that has the last component of `name`, and records the name.
  void downloadFile(const std::string& name, UpdateCallback callback);

  /// Paths as the server's index lists them; none for an unknown id.
  [[nodiscard]] std::vector<std::string> getFileList(std::string_view packId) const;
  /// The files of every owned pack, each once.
  [[nodiscard]] std::vector<std::string> getNeedUpdateList() const;
  /// The "res://" names of the owned packs' textures and sounds. None with `NO_DLC`.
  [[nodiscard]] std::vector<std::string> preloadList() const;
  /// The packs that the download dialog offers and that are not owned yet.
  [[nodiscard]] std::vector<std::string> missingOffers() const;

 private:
  [[nodiscard]] bool allPresent() const;
  void runUntilAnswered(UpdateArgs args, UpdateCallback callback);

  kivo::Files& files_;
  Updater& updater_;
  const DebugSwitches& switches_;
  RetryPrompt prompt_;
  std::map<std::string, std::vector<std::string>> filesOfPack_;
  std::vector<std::string> offers_;
  std::vector<std::string> defaultPacks_;
  RecordTable ownedPacks_;
  RecordTable singleFiles_;
};

}  // namespace rozu
