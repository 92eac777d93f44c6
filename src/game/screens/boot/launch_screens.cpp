/*
 * Takes the start-up through three screens, each of which loads the next route when its work is
 * done: the launcher's files are updated, the logo is shown, and the server checks the version
 * before the resource check begins. The two steps that can fail, the update and the version check,
 * offer a retry that calls the same method again, so control moves on only after a success. With
 * NO_UPDATE the first screen hands over at once and draws nothing.
 */
#include "game/screens/boot/launch_screens.h"

#include <array>

#include "base/log.h"
#include "engine/framework/engine.h"
#include "engine/framework/transition.h"
#include "engine/host/display.h"
#include "game/client/backdrop.h"
#include "game/client/client.h"
#include "game/net/network.h"
#include "game/screens/boot/launch_art.h"
#include "game/screens/boot/retry_or_quit.h"
#include "game/services/analytics.h"
#include "game/shell/debug_switches.h"
#include "game/update/update_stages.h"
#include "game/update/updater.h"

namespace rozu {
namespace {

constexpr kivo::Vec2 kCentre{480, 320};
constexpr kivo::Vec2 kWordPlace{480, 420};
constexpr double kFirstDotX = 106;
constexpr double kDotSpacing = 16;
constexpr base::Seconds kDotPeriod = 0.5;

constexpr double kLogoGrey = 38.0 / 255;
constexpr base::Seconds kLogoFadeIn = 0.4;
constexpr base::Seconds kLogoHold = 1;
constexpr base::Seconds kLogoFadeOut = 0.6;

}  // namespace

PrelauncherScreen::PrelauncherScreen(Client& client, base::Agent agent, routes::Prelauncher /*route*/)
    : client_(client), agent_(std::move(agent)) {
  base::log("res.main for prelauncher");
  if (client_.debugcfg.NO_UPDATE) {
    handOver();
    return;
  }
  // Drawn here and not in update, so that a retry does not add a second spinner.
  showSpinner();
  update();
}

void PrelauncherScreen::showSpinner() {
  client_.engine.display().newBgColorStage();
  const kivo::Stage stage = client_.engine.display().newStage2D();
  addSpinner(stage, agent_, kCentre);

  const kivo::Node word = stage.newImage("res://prelauncher/loading.png").setPosition(kWordPlace);
  std::array<kivo::Node, 3> dots;
  // The dots are children of the word, so x counts from its position: 106, 122 and 138.
  double x = kFirstDotX;
  for (kivo::Node& dot : dots) {
    dot = word.newImage("res://prelauncher/point.png").setX(x).hide();
    x += kDotSpacing;
  }
  agent_.setInterval(kDotPeriod, [dots, shown = std::size_t{0}]() mutable {
    // Runs through 0, 1, 2, 3 and back to 0, as the divisor is one more than the number of dots.
    // At half a second a step, the cycle takes 2 seconds.
    shown = (shown + 1) % (dots.size() + 1);
    for (std::size_t i = 0; i < dots.size(); ++i) dots[i].setVisible(i < shown);
  });
}

void PrelauncherScreen::update() {
  const auto announce = [](int total, int toFetch) { base::log("{} of {} files need to be update.", toFetch, total); };
  client_.updater.update({.filter = firstStageFilter(), .onIndexDone = announce},
                         agent_.guard([this](const UpdateError& error) {
                           if (error) {
                             offerRetryOrQuit(client_, "Check Update", *error, "Ok", [this] { update(); });
                           } else {
                             agent_.setTimeout(0, [this] { handOver(); });
                           }
                         }));
}

void PrelauncherScreen::handOver() {
  // Set before the navigation, so that the logo screen already looks up its picture with this
  // preference.
  preferDownloads(client_.engine.resourceFilter());
  client_.navigator.load(routes::Logo{});
}

LogoScreen::LogoScreen(Client& client, base::Agent agent, routes::Logo /*route*/)
    : client_(client), agent_(std::move(agent)) {
  client_.analytics.sendEvent("Launcher", "Check Update");
  client_.engine.display().newBgColorStage({kLogoGrey, kLogoGrey, kLogoGrey});
  // Starts out invisible, so that the logo does not flash up before the first step of the fade.
  logo_ =
      client_.engine.display().newStage2D().newImage("res://launcher/kivologo.png").setPosition(kCentre).setAlpha(0);
  fadeIn();
}

void LogoScreen::fadeIn() {
  kivo::transition::change(agent_, logo_, kLogoFadeIn, &kivo::Node::setAlpha, 0, 1, [this] {
    client_.engine.textStyles();  // The fonts load now, while a still picture hides the wait.
    agent_.setTimeout(kLogoHold, [this] { fadeOut(); });
  });
}

void LogoScreen::fadeOut() {
  kivo::transition::change(agent_, logo_, kLogoFadeOut, &kivo::Node::setAlpha, 1, 0, [this] {
    // Waits for the end of the fade, so that the shared background does not appear behind the
    // logo.
    client_.backdrop.install();
    client_.navigator.load(routes::Launcher{});
  });
}

LauncherScreen::LauncherScreen(Client& client, base::Agent agent, routes::Launcher /*route*/)
    : client_(client), agent_(std::move(agent)) {
  const kivo::Stage stage = client_.engine.display().newStage2D();
  addGameLogo(stage);
  addLoadingIndicator(stage, agent_);
  checkVersion();
}

void LauncherScreen::checkVersion() {
  client_.network.session.asyncCheckVersion(agent_.guard([this](const std::optional<protocol::Error>& error) {
    // Any failure but a required update arrives here, since this check opens no dialog for it; the
    // player is asked on the spot.
    if (error) {
      offerRetryOrQuit(client_, "Check Version", error->text(), "Retry", [this] { checkVersion(); });
      return;
    }
    client_.analytics.sendEvent("Launcher", "Check Version");
    client_.navigator.load(routes::CheckUpdate{});
  }));
}

}  // namespace rozu
