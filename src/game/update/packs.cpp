#include "game/update/packs.h"

#include <algorithm>
#include <set>

#include "base/log.h"
#include "game/shell/data_file.h"
#include "game/shell/debug_switches.h"
#include "game/shell/record_file.h"

namespace rozu {
namespace {

constexpr std::string_view kPackList = "res://launcher/resList.json";
constexpr std::string_view kOfferList = "res://launcher/downloadList.json";
constexpr std::string_view kOwnedPacksFile = "@data://cache2/dlc.dat";
constexpr std::string_view kSingleFilesFile = "@data://cache2/dlcProc.dat";

bool isTextureOrSound(std::string_view path) {
  return std::ranges::any_of(std::array{".png", ".jpg", ".bmp", ".ogg", ".wav"},
                             [path](const char* extension) { return path.ends_with(extension); });
}

}  // namespace

Packs::Packs(kivo::Files& files, Updater& updater, const DebugSwitches& switches)
    : files_(files), updater_(updater), switches_(switches) {
  init();
}

void Packs::init() {
  // The records may still be on their way to the disk.
  files_.awaitWrites();
  filesOfPack_ = readDataFile<decltype(filesOfPack_)>(files_, kPackList);
  offers_ = readDataFile<decltype(offers_)>(files_, kOfferList);
  ownedPacks_ = readRecordFile(files_, kOwnedPacksFile);
  if (!files_.exists(kOwnedPacksFile)) {
    for (const std::string& packId : defaultPacks_) ownedPacks_.setFlag(packId, true);
  }
  singleFiles_ = readRecordFile(files_, kSingleFilesFile);
}

bool Packs::allPresent() const { return switches_.NO_DLC || switches_.NO_UPDATE; }

bool Packs::check(std::string_view packId) const {
  return allPresent() || ownedPacks_.flag(std::string(packId)) == true;
}

bool Packs::checkFile(std::string_view name) const {
  return allPresent() || singleFiles_.flag(std::string(name)) == true;
}

void Packs::download(const std::string& packId, UpdateCallback callback, std::function<void(int, int)> onIndexDone,
                     std::function<void(const std::string&)> onFileDone) {
  if (!callback) callback = [](const UpdateError&) {};
  if (allPresent()) return callback(std::nullopt);
  if (!filesOfPack_.contains(packId)) return callback("unknown pack " + packId);

  base::log("[packs] downloading {}", packId);
  const auto isInPack = [paths = getFileList(packId)](std::string_view path) {
    return std::ranges::find(paths, path) != paths.end();
  };
  runUntilAnswered({.filter = isInPack, .onIndexDone = std::move(onIndexDone), .onFileDone = std::move(onFileDone)},
                   [this, packId, callback = std::move(callback)](const UpdateError& error) {
                     if (!error)
                       writeRecordFileLater(files_, std::string(kOwnedPacksFile), ownedPacks_.setFlag(packId, true));
                     callback(error);
                   });
}

void Packs::downloadFile(const std::string& name, UpdateCallback callback) {
  runUntilAnswered({.fileName = std::string(lastComponent(name))},
                   [this, name, callback = std::move(callback)](const UpdateError& error) {
                     if (!error && !singleFiles_.contains(name)) {
                       writeRecordFileLater(files_, std::string(kSingleFilesFile), singleFiles_.setFlag(name, true));
                     }
                     if (callback) callback(error);
                   });
}

void Packs::runUntilAnswered(UpdateArgs args, UpdateCallback callback) {
  args.notUpdateIndex = true;
  updater_.update(args, [this, args, callback = std::move(callback)](const UpdateError& error) {
    if (error) base::log("[packs] {}", *error);
    if (!error || !prompt_) return callback(error);
    prompt_([this, args, callback] { runUntilAnswered(args, callback); }, [callback, error] { callback(error); });
  });
}

std::vector<std::string> Packs::getFileList(std::string_view packId) const {
  const auto pack = filesOfPack_.find(std::string(packId));
  return pack != filesOfPack_.end() ? pack->second : std::vector<std::string>{};
}

std::vector<std::string> Packs::getNeedUpdateList() const {
  std::set<std::string> paths;
  for (const auto& [id, files] : filesOfPack_) {
    if (ownedPacks_.flag(id) == true) paths.insert(files.begin(), files.end());
  }
  return {paths.begin(), paths.end()};
}

std::vector<std::string> Packs::preloadList() const {
  std::vector<std::string> names;
  if (switches_.NO_DLC) return names;
  for (const std::string& path : getNeedUpdateList()) {
    if (path.starts_with(kRemotePath) && isTextureOrSound(path)) {
      names.push_back("res://" + path.substr(kRemotePath.size()));
    }
  }
  return names;
}

std::vector<std::string> Packs::missingOffers() const {
  std::vector<std::string> missing = offers_;
  std::erase_if(missing, [this](const std::string& id) { return check(id); });
  return missing;
}

}  // namespace rozu
