#include "drive/monkey.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "drive/balances.h"
#include "drive/club_play.h"
#include "drive/finger.h"
#include "drive/scenario.h"
#include "drive/sight.h"
#include "engine/ui/inspection.h"
#include "game/client/client.h"
#include "game/dialogs/dialogs.h"
#include "game/net/network.h"
#include "game/shell/routes/clubs.h"
#include "game/shell/routes/friends.h"
#include "game/shell/routes/lobby.h"
#include "game/table/club/pool8.h"
#include "server/world.h"

namespace drive {
namespace {

/// The stage is 960 x 640; the cue's slider runs down one side or the other.
constexpr double kStageWidth = 960;
constexpr double kStageHeight = 640;
constexpr double kSliderBand = 90;
/// Where the club lobby shows the club to enter, and its arrows to the clubs beside it.
constexpr kivo::Vec2 kClubCard{480, 400};
constexpr kivo::Vec2 kCheaperClub{210, 420};
constexpr kivo::Vec2 kDearerClub{750, 420};

// How it takes to the game, and leaves it, by the action.
constexpr double kKeenAtFirst = 0.8;
constexpr double kTakingTo = 0.1;
constexpr double kTiringOf = 0.02;
constexpr double kKeenAfterMatch = 0.6;
/// With friends on other devices: how often what it takes to is them, and how often it moves to another device.
constexpr double kSociable = 0.5;
constexpr double kWaitingForFriends = 0.8;
constexpr double kSwitching = 0.3;
/// How it answers a friend's challenge: takes it, refuses it, or else lets it run out.
constexpr double kTaking = 0.4;
constexpr double kRefusing = 0.3;
/// The friends screen's buttons, and where the club picker shows the first club.
constexpr std::string_view kChallengeButton = "btf_midbt18yellow_challenge__CHALLENGE";
constexpr kivo::Vec2 kPickedClub{480, 400};
/// The two forms of a challenge's banner.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kBannerButtons{
    {{"bt_layer9_play", "bt_layer9_reject"}, {"bt_layer8_play", "bt_layer8_reject"}}};
/// How often, before the clubs, it looks at another one first.
constexpr double kBrowsing = 0.3;
/// The buttons that close a panel or leave a screen.
constexpr std::array<std::string_view, 4> kWaysBack{"btt_back", "btt_exit", "btt_exit1", "btt_cancel"};
/// How often it presses back to close what lies in its way.
constexpr double kClosing = 0.5;
/// How often, at the table, it does something at random instead.
constexpr double kDistraction = 0.1;
/// The least share of shots in a match that go where they were meant.
constexpr double kLeastAccuracy = 0.6;
/// How far a shot that goes astray may turn from what was meant, in radians.
constexpr double kWobble = 0.05;

/// An overlay locks the screen beneath it, so only the frontmost stage counts. Unlocks beyond the locks leave a count
/// below zero, which the stage takes for unlocked.
bool answersTouch(rozu::Client& client) {
  const std::vector<kivo::Stage>& stages = client.host.display().stages();
  return stages.empty() || stages.back().lockCount() <= 0;
}

/// Whether the club lobby answers touch, with no dialog or panel over it.
bool clubsAnswer(rozu::Client& client) {
  return std::ranges::any_of(kivo::liveButtons(client.ui), [](const kivo::LiveButton& button) {
    return button.selector.starts_with("btt_club") && button.selector.ends_with("_rule");
  });
}

/// Whether a dialog on the screen waits for the player's answer. Until it has one the game may well know less than the
/// server: "YOU HAVE LEFT" after the server has taken the stake, "NO NETWORK" until RETRY.
bool answerPending(const rozu::Client& client) { return client.dialogs.anyOpen(); }

/// How many dialogs in a row the balance check answers before it gives up on comparing.
constexpr int kAnswersAtMost = 3;

/// The button that answers the dialog in front: a way back, if it has one, else its first.
std::optional<kivo::LiveButton> dialogAnswer(rozu::Client& client) {
  std::vector<kivo::LiveButton> buttons = kivo::liveButtons(client.ui);
  std::erase_if(buttons, [](const kivo::LiveButton& button) { return !button.bound; });
  for (const std::string_view name : kWaysBack) {
    const auto back = std::ranges::find(buttons, name, &kivo::LiveButton::selector);
    if (back != buttons.end()) return *back;
  }
  return buttons.empty() ? std::nullopt : std::optional(buttons.front());
}

std::string lockCounts(rozu::Client& client) {
  std::string text;
  for (const kivo::Stage& stage : client.host.display().stages()) text += fmt::format(" {}", stage.lockCount());
  return text;
}

}  // namespace

Monkey::Monkey(Rig& rig, std::uint64_t seed) : rig_(rig), random_(seed), ledger_(rig) {
  for (auto& [name, device] : rig_.devices()) {
    devices_.push_back(name);
    if (&device == &rig_.device()) device_ = name;
  }
  for (const std::string& name : devices_) {
    moods_[name].aim = random_.unit() < kKeenAtFirst ? Aim::Clubs : Aim::Nothing;
  }
}

void Monkey::play(base::Seconds duration) {
  const double end = rig_.clock().now() + duration;
  double nextCheck = rig_.clock().now() + kCheckPeriod;
  while (rig_.clock().now() < end) {
    pickDevice();
    wakeUp();
    act();
    // A check waits a while for the match to end, so that it also compares the balances after the payout.
    const double now = rig_.clock().now();
    if (now >= nextCheck && (now >= nextCheck + kCheckPeriod || !inMatch())) {
      checkSettled();
      nextCheck = rig_.clock().now() + kCheckPeriod;
    }
  }
  checkSettled();
}

void Monkey::pickDevice() {
  if (devices_.size() < 2 || random_.unit() >= kSwitching) return;
  device_ = random_.pick(devices_);
  rig_.select(device_);
}

void Monkey::act() {
  const bool atTable = matchOn(rig_.device()) != nullptr;
  moodFor(atTable);
  moods_[device_].wasAtTable = atTable;
  if (answerChallenge()) return;
  if (moods_[device_].aim != Aim::Nothing && playProperly()) return;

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

void Monkey::moodFor(bool atTable) {
  Mood& mood = moods_[device_];
  if (atTable && !mood.wasAtTable) mood.accuracy = random_.real(kLeastAccuracy, 1);
  if (atTable) return;
  const bool engaged = mood.aim != Aim::Nothing;
  const bool keen =
      mood.wasAtTable ? random_.unit() < kKeenAfterMatch : random_.unit() < (engaged ? 1 - kTiringOf : kTakingTo);
  if (!keen) {
    mood.aim = Aim::Nothing;
  } else if (!engaged || mood.wasAtTable) {
    mood.aim = devices_.size() > 1 && random_.unit() < kSociable ? Aim::Friends : Aim::Clubs;
  }
}

bool Monkey::playProperly() {
  if (const rozu::Pool8* game = matchOn(rig_.device())) {
    if (random_.unit() < kDistraction) return false;
    if (isToPlay(rig_.device())) {
      shoot(*game);
    } else if (game->acceptsAim() && !game->isResynchronising()) {
      // Its turn, but a menu, a dialog or a panel lies over the table.
      if (!closeWhatLiesOver()) return false;
    } else {
      rest(2);
    }
    return true;
  }

  rozu::Client& client = rig_.client();
  const std::string_view screen = client.navigator.currentName();
  if (screen == rozu::routes::Matchmaking::kName) {
    rest(2);
    return true;
  }
  if (moods_[device_].aim == Aim::Friends) return challengeFriend();
  if (screen == rozu::routes::ClubLobby::kName && clubsAnswer(client)) {
    const double choice = random_.unit();
    note(choice < kBrowsing ? "looks at other clubs" : "enters clubs");
    const kivo::Vec2 target = choice < kBrowsing / 2 ? kCheaperClub : choice < kBrowsing ? kDearerClub : kClubCard;
    tapAt(rig_, stageToScreen(rig_, target));
    return true;
  }
  // To the clubs from the lobby, past whatever lies over it, and back to the lobby from anywhere else.
  const auto clubs = screen == rozu::routes::Lobby::kName ? findButton(client, "btt_globalclub") : std::nullopt;
  if (clubs) {
    note("goes to the clubs");
    tapAt(rig_, clubs->tapPoint);
    return true;
  }
  return closeWhatLiesOver();
}

bool Monkey::closeWhatLiesOver() {
  for (const std::string_view name : kWaysBack) {
    if (const auto back = findButton(rig_.client(), name)) {
      note("heads back", back->selector);
      tapAt(rig_, back->tapPoint);
      rest(1);
      return true;
    }
  }
  // Back may close it, or else a random touch may.
  if (random_.unit() >= kClosing) return false;
  pressBack();
  rest(1);
  return true;
}

bool Monkey::answerChallenge() {
  Mood& mood = moods_[device_];
  rozu::Client& client = rig_.client();
  for (const auto& [play, reject] : kBannerButtons) {
    const auto playNow = findButton(client, play);
    const auto rejection = findButton(client, reject);
    if (!playNow || !rejection) continue;
    if (mood.ignoringChallenge) return false;
    const double choice = random_.unit();
    if (choice < kTaking) {
      note("takes challenges");
      tapAt(rig_, playNow->tapPoint);
    } else if (choice < kTaking + kRefusing) {
      note("refuses challenges");
      tapAt(rig_, rejection->tapPoint);
    } else {
      note("leaves challenges unanswered");
      mood.ignoringChallenge = true;
      return false;
    }
    rest(1);
    return true;
  }
  mood.ignoringChallenge = false;
  return false;
}

bool Monkey::challengeFriend() {
  rozu::Client& client = rig_.client();
  const std::string_view screen = client.navigator.currentName();
  if (screen == rozu::routes::Friends::kName) {
    const auto challenge = findButton(client, kChallengeButton);
    // The list may still be loading, or the challenge on its way.
    if (!challenge && random_.unit() < kWaitingForFriends) {
      rest(2);
      return true;
    }
    if (!challenge) return closeWhatLiesOver();
    note("challenges friends");
    tapAt(rig_, challenge->tapPoint);
    rig_.run(2);
    tapAt(rig_, stageToScreen(rig_, kPickedClub));
    rest(2);
    return true;
  }
  const auto friends = screen == rozu::routes::Lobby::kName ? findButton(client, "btt_friend") : std::nullopt;
  if (friends) {
    note("goes to friends");
    tapAt(rig_, friends->tapPoint);
    return true;
  }
  return closeWhatLiesOver();
}

void Monkey::shoot(const rozu::Pool8& game) {
  ShotPlan plan = planShot(game, Intent::Pot);
  const bool astray = random_.unit() >= moods_[device_].accuracy;
  if (astray) {
    plan.rotation += random_.real(-kWobble, kWobble);
    plan.power = std::clamp(plan.power * random_.real(0.6, 1.2), 0.2, 1.0);
  }
  note(astray ? "shots astray" : "shots as meant", fmt::format("{:.3f} at {:.2f}", plan.rotation, plan.power));
  playPlannedShot(rig_, game, plan);
  rest(1);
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
  const std::string acting = device_;
  // Two phones that signed in to one account through the same Facebook profile: the one that did not play last
  // knows the balances only from its last refresh.
  std::map<server::UserId, int> phonesOf;
  for (const std::string& name : devices_) {
    rig_.select(name);
    if (const auto user = accountOf(rig_)) ++phonesOf[*user];
  }
  for (const std::string& name : devices_) {
    device_ = name;
    rig_.select(name);
    wakeUp();
    ++counts_["checks"];
    waitUnlocked();
    const auto user = accountOf(rig_);
    if (user && phonesOf[*user] > 1) {
      ++counts_["checks of balances skipped"];
    } else {
      waitSameBalances();
    }
  }
  device_ = acting;
  rig_.select(acting);
  ledger_.check();
}

void Monkey::waitUnlocked() {
  for (base::Seconds waited = 0; !answersTouch(rig_.client()); waited += base::kTickStep) {
    if (waited >= kLockPatience || rig_.client().host.exiting()) {
      throw Failure(fmt::format("{} on {} stays locked {} s after the last touch; the locks of its stages:{}",
                                rig_.client().navigator.currentName(), device_, kLockPatience,
                                lockCounts(rig_.client())));
    }
    rig_.tick();
  }
}

bool Monkey::inMatch() {
  const auto user = accountOf(rig_);
  return user && rig_.servers().world().database.query("SELECT 1 FROM stakes WHERE user = ?", *user).next();
}

void Monkey::waitSameBalances() {
  for (int answers = 0;; ++answers) {
    std::optional<std::string> difference;
    for (base::Seconds waited = 0; waited < kBalancePatience; waited += base::kTickStep) {
      if (!rig_.client().userinfo.loaded() || !accountOf(rig_) || inMatch()) {
        ++counts_["checks of balances skipped"];
        return;
      }
      if (!(difference = balanceDifference(rig_))) return;
      rig_.tick();
    }
    if (!answerPending(rig_.client())) {
      throw Failure(fmt::format("{} s after the last touch, on {}: {}", kBalancePatience,
                                rig_.client().navigator.currentName(), *difference));
    }
    // What the dialog waits for may be what would bring the game up to date, so it gets its answer, as a player would
    // give it, and the balances their time again.
    const std::optional<kivo::LiveButton> answer = dialogAnswer(rig_.client());
    if (!answer || answers == kAnswersAtMost) {
      ++counts_["checks of balances left to a dialog"];
      return;
    }
    note("answers dialogs", answer->selector);
    tapAt(rig_, answer->tapPoint);
  }
}

void Monkey::note(const std::string& kind, const std::string& detail) {
  ++counts_[kind];
  constexpr std::size_t kRemembered = 40;
  if (history_.size() == kRemembered) history_.pop_front();
  const std::string screen(rig_.device().app ? rig_.client().navigator.currentName() : "(not running)");
  screens_.insert(screen);
  const std::string where = devices_.size() > 1 ? fmt::format("{} {}", device_, screen) : screen;
  history_.push_back(
      fmt::format("{:9.2f} {:<30} {} {}", rig_.clock().now() - base::SteppedClock::kDefaultStart, where, kind, detail));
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
