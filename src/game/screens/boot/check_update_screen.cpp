/*
 * Fetches the files that the second stage's filter selects, shows the progress and then goes on to
 * the loading screen. The constructor puts the work off to a timeout; update then reports the
 * index through indexDone, each file through the bar and the result through finished. A failure
 * leads from finished back to update, so several attempts can share the same nodes.
 */
#include "game/screens/boot/check_update_screen.h"

#include <fmt/format.h>

#include "base/log.h"
#include "engine/framework/engine.h"
#include "engine/host/host.h"
#include "game/client/client.h"
#include "game/screens/boot/launch_art.h"
#include "game/screens/boot/retry_or_quit.h"
#include "game/services/analytics.h"
#include "game/shell/debug_switches.h"
#include "game/update/http_client.h"
#include "game/update/packs.h"
#include "game/update/update_stages.h"

namespace rozu {
namespace {

using kivo::presentations::ProgressBar;

constexpr kivo::Vec2 kTextPlace{480, 450};
constexpr kivo::Vec2 kFramePlace{480, 550};
constexpr kivo::Vec2 kBarOffset{-5, 9};
constexpr kivo::Size kBarSize{478, 28};

}  // namespace

// The order of the members matters: the indicator is built from the stage and from agent_, which
// by then has taken over the agent passed in.
CheckUpdateScreen::CheckUpdateScreen(Client& client, base::Agent agent, routes::CheckUpdate /*route*/)
    : client_(client),
      agent_(std::move(agent)),
      stage_(client_.engine.display().newStage2D()),
      indicator_(addLoadingIndicator(stage_, agent_)) {
  client_.analytics.setScreen("Checking Resource Screen");
  addGameLogo(stage_);
  agent_.setTimeout(0, [this] {
    // Needed even when updates are switched off, as the loading screen asks the packs for their
    // preload list.
    client_.packs.init();
    if (client_.debugcfg.NO_UPDATE) return startGame();
    // Has to come before update, which sets the value of the bar built here.
    buildProgressView();
    update();
  });
}

void CheckUpdateScreen::buildProgressView() {
  text_ = client_.engine.newFreeText(stage_, "Check Update", "mid");
  text_.setPosition(kTextPlace).hide();

  barNode_ = stage_.newNode().setPosition(kFramePlace).hide();
  barNode_.newImage("res://launcher/ui_tips_downframe.png");
  bar_ = barNode_.add<ProgressBar>(
      ProgressBar::Options{.length = 100,
                           .size = kBarSize,
                           .texture = client_.host.resources().texture("res://launcher/ui_tutoriatip_downxp.png")});
  bar_.setPosition(kBarOffset);
}

void CheckUpdateScreen::update() {
  // A retry counts from zero again, so that files of the failed attempt do not push the bar past
  // its new length.
  fetched_ = 0;
  bar_->setValue(0);
  client_.updater.update({.filter = secondStageFilter(client_.packs),
                          .onIndexDone = agent_.guard([this](int total, int toFetch) { indexDone(total, toFetch); }),
                          .onFileDone = agent_.guard([this](const std::string&) { bar_->setValue(++fetched_); })},
                         agent_.guard([this](const UpdateError& error) { finished(error); }));
}

void CheckUpdateScreen::indexDone(int total, int toFetch) {
  const std::string announcement = fmt::format("{} of {} files need to be update.", toFetch, total);
  base::log("{}", announcement);
  indicator_.remove();
  toFetch_ = toFetch;
  if (toFetch == 0) return;

  // One unit of the bar is one file: with 3 of 12 files to fetch, the length is 3.
  bar_->setLength(toFetch);
  barNode_.show();
  text_.setText(announcement).show();
  speedTimer_ = agent_.setInterval(1, [this] { showSpeed(); });
}

void CheckUpdateScreen::showSpeed() {
  const std::string progress = fmt::format("{} of {} files update completed.speed:{}", fetched_, toFetch_,
                                           speedText(client_.http.getDownloadSpeed()));
  base::log("{}", progress);
  text_.setText(progress);
}

void CheckUpdateScreen::finished(const UpdateError& error) {
  speedTimer_.cancel();
  if (error) {
    offerRetryOrQuit(client_, "Check Resource", *error, "Retry", [this] { update(); });
    return;
  }
  client_.analytics.sendUserTiming("Launcher", "Check Resource", agent_.time());
  agent_.setTimeout(0, [this] { startGame(); });
}

void CheckUpdateScreen::startGame() {
  // Set before the navigation, so that it is in place when the loading screen starts its preload.
  preferPackFiles(client_.engine.resourceFilter());
  client_.analytics.sendEvent("Launcher", "Check Resource");
  client_.navigator.load(routes::LoadingMain{});
}

}  // namespace rozu
