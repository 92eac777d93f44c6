#include "game/screens/boot/loading_screen.h"

#include "engine/framework/engine.h"
#include "engine/framework/preloader.h"
#include "engine/ui/ui.h"
#include "game/client/client.h"
#include "game/screens/boot/boot.h"
#include "game/services/analytics.h"
#include "game/shell/configurations.h"
#include "game/shell/data_file.h"
#include "game/shell/debug_switches.h"
#include "game/shell/load_once.h"
#include "game/update/packs.h"

namespace rozu {
namespace {

struct PreloadLists {
  /// Held for the whole run, as a picture that must show in the frame that asks for it.
  std::vector<std::string> keptTextures;
  /// Each list of pictures or sounds is held only until the next.
  std::vector<std::string> firstTextures;
  /// With their frame modes.
  std::map<std::string, int> sheets;
  /// Frames a second of the animated sheets that are not played at the default rate, as the screens that play them
  /// ask: the first request in a mode sets its rates.
  std::map<std::string, double> sheetRates;
  std::vector<std::string> secondTextures;
  std::vector<std::string> keyframes;
  std::vector<std::string> music;
  std::vector<std::string> layouts;
  std::vector<std::string> configurations;
  PROTOCOL_FIELDS(keptTextures, firstTextures, sheets, sheetRates, secondTextures, keyframes, music, layouts,
                  configurations);
};

}  // namespace

LoadingScreen::LoadingScreen(Boot& boot, base::Agent agent, routes::LoadingMain /*route*/)
    : boot_(boot), agent_(std::move(agent)) {
  boot_.overlay.showLoading();
  if (boot_.client.debugcfg.NO_LOADING) {
    goToLogin();
  } else {
    preload();
  }
}

void LoadingScreen::preload() {
  Client& client = boot_.client;
  const auto lists = readDataFile<PreloadLists>(client.engine.files(), "res://data/config/preload.json");
  const Names packFiles = client.packs.preloadList();
  // Each list is waited for in its turn, but all of them are begun at once, so that no decoding thread waits for a
  // list's turn while another works through a large picture.
  Names everything;
  for (const Names* list : {&lists.keptTextures, &lists.firstTextures, &lists.secondTextures, &lists.music, &packFiles})
    everything.insert(everything.end(), list->begin(), list->end());
  loadingAhead_ = client.engine.preloader().loadAhead(everything);
  kivo::async::series(
      agent_,
      {keepForTheRun(lists.keptTextures), inBackground(lists.firstTextures),
       readSheets(client.engine, agent_, lists.sheets, lists.sheetRates), inBackground(lists.secondTextures),
       onePerFrame(agent_, lists.keyframes, [&client](const std::string& name) { client.engine.keyframes(name); }),
       inBackground(lists.music),
       onePerFrame(agent_, lists.layouts, [&client](const std::string& name) { client.ui.cache(name); }),
       inBackground(packFiles),
       onePerFrame(agent_, lists.configurations,
                   [&client](const std::string& name) { client.configs.openJson(name); })},
      [this, &client](const kivo::async::Error&) {
        client.analytics.sendEvent("Launcher", "Loading");
        client.analytics.sendUserTiming("Launcher", "loading", agent_.time());
        loadingAhead_ = nullptr;
        goToLogin();
      });
}

kivo::async::Task LoadingScreen::inBackground(Names resources) const {
  return [this, resources = std::move(resources)](const kivo::async::Done& done) {
    boot_.client.engine.preloader().startLoad(resources, agent_.guard([done] { done(); }));
  };
}

kivo::async::Task LoadingScreen::keepForTheRun(Names resources) const {
  return [this, resources = std::move(resources)](const kivo::async::Done& done) {
    boot_.client.engine.preloader().addLoadLocal(resources, agent_.guard([this, done](kivo::Preloader::Release kept) {
      boot_.keptForTheRun = std::move(kept);
      done();
    }));
  };
}

void LoadingScreen::goToLogin() {
  boot_.overlay.hide();
  boot_.flagForConnect = boot_.client.engine.root().child();
  boot_.client.navigator.load(routes::Relogin{});
}

}  // namespace rozu
