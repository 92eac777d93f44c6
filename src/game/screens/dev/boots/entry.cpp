#include "game/screens/dev/boots/entry.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include <fmt/format.h>

#include "base/log.h"
#include "engine/framework/engine.h"
#include "game/client/backdrop.h"
#include "game/client/client.h"
#include "game/screens/dev/all_packs.h"
#include "game/screens/dev/boots/bridge_panels.h"
#include "game/screens/dev/boots/memory_log.h"
#include "game/screens/dev/routes.h"
#include "game/shell/debug_switches.h"
#include "game/shell/mode_state.h"
#include "game/shell/routes/boot.h"
#include "game/shell/routes/endless.h"
#include "game/shell/routes/lobby.h"
#include "game/shell/routes/rewards.h"
#include "game/update/packs.h"
#include "game/update/update_stages.h"

namespace rozu {
namespace {

constexpr std::string_view kDeveloperBoot = "testball";

/// The screens that need no player, and so open at once.
constexpr std::array kStandAlone{routes::PocketingLoop::kName, routes::FacebookPanel::kName, routes::PushPanel::kName,
                                 routes::AnalyticsSamples::kName};

/// Does without the update stages, but uses what they have brought before.
void skipUpdates(Client& client) {
  preferDownloads(client.engine.resourceFilter());
  client.packs.init();
  preferPackFiles(client.engine.resourceFilter());
  client.backdrop.install();
}

/// Waits for the first menu. A lobby without the day's reward takes its place, so that no dialog stands in the way, and
/// once it has come in, with its top bar, the screen or overlay is opened from it.
void visitAfterSignIn(Client& client, std::string_view name) {
  const base::Agent waiting = client.engine.root().child();
  const auto visit = [&client, name = std::string(name)] {
    client.navigator.load(routes::Lobby{.onLive = [&client, name] { client.navigator.visit(name); }});
  };
  waiting.listen(client.engine.director().enterModule, [&client, waiting, visit](std::string_view screen, const auto&) {
    if (screen != routes::Lobby::kName && screen != routes::LuckySpin::kName) return;
    waiting.remove();
    client.engine.root().setTimeout(0, [&client, visit] { withAllPacks(client.packs, visit); });
  });
}

void bootForDeveloper(Client& client) {
  DebugSwitches& debugcfg = client.debugcfg;
  debugcfg.debug = debugcfg.facebook = debugcfg.noguide = true;
  // Both lists open on their first chapter. The staged list counts its rows from 0, chapters among them.
  client.modeState.schoolPos = {.titleid = 1};
  client.modeState.challengePos = {.titleid = 0};
  if (debugcfg.showMemory) startMemoryLog(client);
  skipUpdates(client);

  Navigator& navigator = client.navigator;
  if (debugcfg.mapEditer) return navigator.load(routes::LevelEditor{});
  if (debugcfg.effectAction) return withAllPacks(client.packs, [&navigator] { navigator.load(routes::ChalkEffect{}); });
  if (debugcfg.endeless) {
    visitAfterSignIn(client, routes::EndlessRun::kName);
  } else if (debugcfg.testBall) {
    return navigator.load(routes::TestBall{});
  }
  navigator.load(routes::LoadingMain{});
}

}  // namespace

void startAtEntry(Client& client, std::string_view name) {
  if (name == kDeveloperBoot) return bootForDeveloper(client);
  const std::vector<std::string_view> screens = client.navigator.names();
  if (std::ranges::count(screens, name) == 0) {
    throw std::invalid_argument(
        fmt::format("there is no entry \"{}\"; there are {}, {}", name, kDeveloperBoot, fmt::join(screens, ", ")));
  }

  if (std::ranges::count(kStandAlone, name) > 0) {
    skipUpdates(client);
    client.navigator.visit(name);
    return;
  }
  // The tutor would lead a new player elsewhere.
  client.debugcfg.noguide = true;
  visitAfterSignIn(client, name);
  client.navigator.load(routes::Prelauncher{});
}

}  // namespace rozu
