#include "drive/monkey.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "drive/balances.h"
#include "drive/finger.h"
#include "drive/scenario.h"
#include "engine/ui/inspection.h"
#include "game/client/client.h"
#include "game/net/network.h"
#include "server/world.h"

namespace drive {
namespace {

/// The stage is 960 x 640; the cue's slider runs down one side or the other.
constexpr double kStageWidth = 960;
constexpr double kStageHeight = 640;
constexpr double kSliderBand = 90;

/// An overlay locks the screen beneath it, so only the frontmost stage counts.
bool answersTouch(rozu::Client& client) {
  const std::vector<kivo::Stage>& stages = client.host.display().stages();
  return stages.empty() || stages.back().lockCount() == 0;
}

std::string lockCounts(rozu::Client& client) {
  std::string text;
  for (const kivo::Stage& stage : client.host.display().stages()) text += fmt::format(" {}", stage.lockCount());
  return text;
}

}  // namespace

Monkey::Monkey(Rig& rig, std::uint64_t seed) : rig_(rig), random_(seed), ledger_(rig) {}

void Monkey::play(base::Seconds duration) {
  const double end = rig_.clock().now() + duration;
  double nextCheck = rig_.clock().now() + kCheckPeriod;
  while (rig_.clock().now() < end) {
    wakeUp();
    act();
    if (rig_.clock().now() >= nextCheck) {
      checkSettled();
      nextCheck = rig_.clock().now() + kCheckPeriod;
    }
  }
  checkSettled();
}

void Monkey::act() {
  const double roll = random_.unit();
  if (roll < 0.45) {
    tapButton();
  } else if (roll < 0.60) {
    tapAnywhere();
  } else if (roll < 0.78) {
    drag();
  } else if (roll < 0.86) {
    pressBack();
  } else if (roll < 0.90) {
    pause();
  } else if (roll < 0.93) {
    cutLinks();
  } else if (roll < 0.94) {
    stopServers();
  }
  // Now and then it waits long enough for an opponent to be found, or for the computer to shoot.
  const double patience = random_.unit();
  rest(patience < 0.75 ? 1 : patience < 0.93 ? 8 : 30);
}

void Monkey::tapButton() {
  const std::vector<kivo::LiveButton> buttons = kivo::liveButtons(rig_.client().ui);
  if (buttons.empty()) return tapAnywhere();
  const kivo::LiveButton& button = random_.pick(buttons);
  note("taps on buttons", button.selector);
  tapAt(rig_, button.tapPoint);
}

void Monkey::tapAnywhere() {
  const kivo::Vec2 point = anyPoint();
  note("taps", fmt::format("{:.0f},{:.0f}", point.x, point.y));
  tapAt(rig_, point);
}

void Monkey::drag() {
  kivo::Vec2 from = anyPoint();
  kivo::Vec2 to = anyPoint();
  if (random_.unit() < 0.4) {
    // Down the slider of the cue, on whichever side it is.
    const double x =
        random_.unit() < 0.5 ? random_.real(0, kSliderBand) : random_.real(kStageWidth - kSliderBand, kStageWidth);
    from = stageToScreen(rig_, {x, random_.real(100, 300)});
    to = stageToScreen(rig_, {x, random_.real(300, kStageHeight)});
  }
  note("drags", fmt::format("{:.0f},{:.0f} to {:.0f},{:.0f}", from.x, from.y, to.x, to.y));
  kivo::Input& input = rig_.client().host.input();
  input.press(from);
  slide(rig_, from, to, random_.real(0.05, 1.5));
  if (random_.unit() < 0.5) slide(rig_, to, to, random_.real(0.1, 0.6));
  input.release();
  rig_.tick();
}

void Monkey::pressBack() {
  note("back keys");
  kivo::Input& input = rig_.client().host.input();
  input.pressKey("back");
  rig_.tick();
  input.releaseKey("back");
  rig_.tick();
}

void Monkey::pause() {
  const base::Seconds away = random_.unit() < 0.8 ? random_.real(0.5, 20) : random_.real(20, 120);
  note("pauses", fmt::format("{:.0f} s", away));
  rig_.client().host.setActive(false);
  rig_.run(away);
  rig_.client().host.setActive(true);
}

void Monkey::cutLinks() {
  note("cut links");
  rig_.servers().dropConnections();
}

void Monkey::stopServers() {
  const base::Seconds away = random_.real(1, 40);
  note("stopped servers", fmt::format("{:.0f} s", away));
  rig_.stopServers();
  rig_.run(away);
  rig_.startServers();
  ledger_.attach();
}

void Monkey::rest(base::Seconds longest) { rig_.run(random_.real(0, longest)); }

kivo::Vec2 Monkey::anyPoint() {
  return stageToScreen(rig_, {random_.real(0, kStageWidth), random_.real(0, kStageHeight)});
}

void Monkey::wakeUp() {
  if (!rig_.serversRunning()) {
    rig_.startServers();
    ledger_.attach();
  }
  if (rig_.device().app && rig_.client().host.exiting()) {
    note("restarts");
    rig_.quit();
  }
  if (!rig_.client().host.active()) rig_.client().host.setActive(true);
}

void Monkey::checkSettled() {
  wakeUp();
  ++counts_["checks"];
  waitUnlocked();
  waitSameBalances();
  ledger_.check();
}

void Monkey::waitUnlocked() {
  for (base::Seconds waited = 0; !answersTouch(rig_.client()); waited += base::kTickStep) {
    if (waited >= kLockPatience || rig_.client().host.exiting()) {
      throw Failure(fmt::format("{} stays locked {} s after the last touch; the locks of its stages:{}",
                                rig_.client().navigator.currentName(), kLockPatience, lockCounts(rig_.client())));
    }
    rig_.tick();
  }
}

bool Monkey::inMatch() {
  const auto user = accountOf(rig_);
  return user && rig_.servers().world().database.query("SELECT 1 FROM stakes WHERE user = ?", *user).next();
}

void Monkey::waitSameBalances() {
  std::optional<std::string> difference;
  for (base::Seconds waited = 0; waited < kBalancePatience; waited += base::kTickStep) {
    if (!rig_.client().userinfo.loaded() || !accountOf(rig_) || inMatch()) {
      ++counts_["checks of balances skipped"];
      return;
    }
    if (!(difference = balanceDifference(rig_))) return;
    rig_.tick();
  }
  throw Failure(fmt::format("{} s after the last touch, on {}: {}", kBalancePatience,
                            rig_.client().navigator.currentName(), *difference));
}

void Monkey::note(const std::string& kind, const std::string& detail) {
  ++counts_[kind];
  constexpr std::size_t kRemembered = 40;
  if (history_.size() == kRemembered) history_.pop_front();
  const std::string screen(rig_.device().app ? rig_.client().navigator.currentName() : "(not running)");
  screens_.insert(screen);
  history_.push_back(fmt::format("{:9.2f} {:<24} {} {}", rig_.clock().now() - base::SteppedClock::kDefaultStart, screen,
                                 kind, detail));
}

std::string Monkey::lastActions() const {
  std::string text;
  for (const std::string& line : history_) text += line + '\n';
  return text;
}

std::string Monkey::summary() const {
  std::string text;
  for (const auto& [what, count] : counts_) text += fmt::format("{} {}, ", count, what);
  return fmt::format("{}{}; on {}", text, ledger_.summary(), fmt::join(screens_, " "));
}

}  // namespace drive
