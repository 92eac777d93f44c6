/*
 * Builds one game client as a single struct whose members are constructed in the order they are
 * declared, then joins them and registers the screens. Later parts take references to earlier
 * ones. The two front ends and `rateUs` instead point forward to `client`, which is built last.
 * The constructor runs `plugTogether` before any screen is added, and `start` then chooses the
 * first screen. On the way out the scheduler is shut down before any member is destroyed.
 */
#include "app/app.h"

#include "app/network_front_end.h"
#include "app/service_screens.h"
#include "engine/framework/engine.h"
#include "engine/framework/resource_filter.h"
#include "engine/host/files.h"
#include "engine/ui/ui.h"
#include "game/client/backdrop.h"
#include "game/client/rate_us.h"
#include "game/dialogs/art_font/art_text.h"
#include "game/dialogs/dialogs.h"
#include "game/dialogs/faces.h"
#include "game/dialogs/tips.h"
#include "game/net/network.h"
#include "game/screens/boot/screens.h"
#include "game/screens/clubs/screens.h"
#include "game/screens/dev/boots/entry.h"
#include "game/screens/dev/screens.h"
#include "game/screens/endless/screens.h"
#include "game/screens/friends/screens.h"
#include "game/screens/ingame/screens.h"
#include "game/screens/legacy/screens.h"
#include "game/screens/lessons/screens.h"
#include "game/screens/lobby/screens.h"
#include "game/screens/rewards/screens.h"
#include "game/screens/shop/screens.h"
#include "game/services/analytics.h"
#include "game/services/sandbox/sandbox_phone.h"
#include "game/services/services.h"
#include "game/shell/configurations.h"
#include "game/shell/locale.h"
#include "game/shell/mode_state.h"
#include "game/shell/record.h"
#include "game/shell/routes/boot.h"
#include "game/shell/screen_mode.h"
#include "game/shell/sounds.h"
#include "game/update/http_client.h"
#include "game/update/packs.h"

namespace rozu {
namespace {

// Runs inside the initialiser of `screenMode`, so the display is already set up when the engine
// below it is built. The `camera2` switch is applied after the mode, so that its camera is the
// last one set.
ScreenMode applyScreenMode(kivo::Display& display, const DebugSwitches& debugcfg) {
  const ScreenMode mode = ScreenMode::forView(display.viewSize(), debugcfg.iPhone4);
  mode.applyTo(display);
  if (const auto zoom = debugcfg.camera2) {
    const kivo::Box shown = mode.visibleBox();
    // The camera keeps the centre of the visible box and scales both sides. With `camera2` at 2, a
    // box 1136 wide gives a camera 2272 wide.
    display.setStageCamera(kivo::Camera{shown.centre(), {shown.width * *zoom, shown.height * *zoom}});
  }
  return mode;
}

}  // namespace

/// Each part is built from those above it.
struct App::Parts {
  // Held by value and declared first: the initialisers below read it, and `ui.debugSelectors`
  // later points into it.
  AppOptions options;
  const base::WallClock& clock;

  kivo::Files files{options.package, options.storage};
  kivo::Host host{files, options.host};
  ScreenMode screenMode = applyScreenMode(host.display(), options.debugcfg);
  kivo::Engine engine{host};
  kivo::Ui ui{engine};

  Record record{files};
  Locale locale;
  Configurations configs{files};
  ModeState modeState;
  Sounds sounds{engine, record};
  Navigator navigator{engine.director()};

  HttpClient http{host.root(), options.settings.httpPatience};
  Updater updater{files, http, options.settings};
  Packs packs{files, updater, options.debugcfg};

  // `client` is not built yet at this point. Only its address may be used, which is all the
  // constructor needs to store the reference.
  NetworkFrontEnd frontEnd{client};
  // The front end is passed twice because it fills two roles, the prompts and the screens.
  Network network{host.root(),
                  {options.settings, options.debugcfg, locale, configs, record, host.random(), frontEnd, frontEnd}};

  sandbox::SandboxPhone phone{host.root(),
                              {ui, host.nativeViews(), files, clock, host.random(), configs, network.user, http}};
  // The analytics get the phone's `gms` only on Android. On every other system they are given
  // null.
  Analytics analytics{host.os() == kivo::Os::Android ? &phone.gms() : nullptr};
  ServiceScreens serviceScreens{client};
  Services services{
      host.root(),
      {host.os(), host.locale(), files, clock, options.debugcfg, configs, network, analytics, phone, serviceScreens}};

  // The picture callback holds a plain pointer to `services`, so `services` must stay above this
  // member, and the parts must stay at one address. They do, because App keeps them on the heap
  // and never moves them.
  DialogEnvironment dialogEnvironment{.ui = ui,
                                      .settings = options.settings,
                                      .screenMode = screenMode,
                                      .record = record,
                                      .locale = locale,
                                      .configs = configs,
                                      .sounds = sounds,
                                      .packs = packs,
                                      .userinfo = network.userinfo,
                                      .updateInfoEvent = network.updateInfoEvent,
                                      .analytics = analytics,
                                      .facebookPicture = std::bind_front(&Services::fetchFacebookPicture, &services)};
  Tips tips{dialogEnvironment};
  Dialogs dialogs{dialogEnvironment, tips};
  FBFace faces{dialogEnvironment};
  ArtText artText{engine, options.debugcfg.font_colornum1_print};

  Backdrop backdrop{engine};
  RateUs rateUs{client};

  // Keep this below everything it names, since its fields are bound while it is being built. Being
  // last, it is also the first member to be destroyed, so nothing that runs on an agent may still
  // need it by then.
  Client client{.host = host,
                .engine = engine,
                .ui = ui,
                .clock = clock,
                .random = host.random(),
                .settings = options.settings,
                .debugcfg = options.debugcfg,
                .screenMode = screenMode,
                .record = record,
                .locale = locale,
                .configs = configs,
                .modeState = modeState,
                .sounds = sounds,
                .navigator = navigator,
                .http = http,
                .updater = updater,
                .packs = packs,
                .network = network,
                .userinfo = network.userinfo,
                .analytics = analytics,
                .services = services,
                .dialogs = dialogs,
                .tips = tips,
                .faces = faces,
                .artText = artText,
                .backdrop = backdrop,
                .rateUs = rateUs};

  // Makes the connections that need several finished parts and so cannot stand in the
  // initialisers. The callbacks capture `this`, so they must not be called once the parts are
  // gone.
  void plugTogether() {
    ui.showUIData = options.debugcfg.KIVO_DEBUG;
    host.setIcon("res://launcher/icon.png");
    ui.debugSelectors = &options.debugcfg.debug;
    engine.resourceFilter().setSetAside([this](const kivo::Resolved& file) { return updater.setAside(file); });
    host.nativeViews().setPageFetcher([this](const std::string& url, auto done) {
      // A failed fetch becomes an empty optional, so the page learns that it failed but not why.
      http.get(url, [done](Fetched page) { done(page.error ? std::nullopt : std::optional(std::move(page.content))); });
    });
    // Both listeners are tied to the root agent and end when the scheduler shuts down.
    host.root().listen(host.paused, [this] {
      network.session.pause();
      services.reminders.pause();
    });
    host.root().listen(host.resumed, [this] {
      // Resuming goes in the opposite order to pausing: the reminders come first, set up anew
      // before they start, and the session comes last.
      services.reminders.init();
      services.reminders.start();
      network.session.resume();
    });
  }
};

// The braces fill only `options` and `clock`. All other members come from their own initialisers,
// in the order of declaration.
App::App(AppOptions options, const base::WallClock& clock) : parts_(new Parts{std::move(options), clock}) {
  parts_->plugTogether();
  for (const auto addScreens :
       {addBootScreens, addLobbyScreens, addIngameScreens, addLessonScreens, addEndlessScreens, addClubScreens,
        addFriendScreens, addRewardScreens, addShopScreens, addDeveloperScreens, addLegacyScreens}) {
    addScreens(parts_->client);
  }
}

// Screens and dialogs refer to the parts, so they go first.
App::~App() { parts_->host.scheduler().shutDown(); }

void App::start() {
  // An entry replaces the normal start altogether, so the prelauncher is not loaded as well.
  if (!parts_->options.entry.empty()) return startAtEntry(parts_->client, parts_->options.entry);
  parts_->navigator.load(routes::Prelauncher{});
}

Client& App::client() { return parts_->client; }

}  // namespace rozu
