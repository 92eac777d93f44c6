/*
 * Runs the main menu from its entrance to the way out. The entrance is a chain of callbacks:
 * buttons rise, the top bar opens, the cards rise, and `goLive` then binds the buttons and picks a
 * greeting. From there, actions lock the lobby with `lockCCB` and pass on `unlocker()` as the way
 * to release it. Exits go through `leave`, which slides the view away before the next route loads,
 * except for the first club visit and the tutorial.
 */
#include "game/screens/lobby/lobby_screen.h"

#include <algorithm>

#include "engine/host/host.h"
#include "game/client/client.h"
#include "game/client/rate_us.h"
#include "game/client/top_bar.h"
#include "game/dialogs/dialogs.h"
#include "game/dialogs/news_dialog.h"
#include "game/dialogs/pack_offer.h"
#include "game/dialogs/tips.h"
#include "game/net/network.h"
#include "game/screens/lobby/developer_keys.h"
#include "game/services/analytics.h"
#include "game/services/services.h"
#include "game/shell/mode_state.h"
#include "game/shell/routes/clubs.h"
#include "game/shell/routes/endless.h"
#include "game/shell/routes/friends.h"
#include "game/shell/routes/lessons.h"
#include "game/shell/routes/rewards.h"
#include "game/shell/routes/shop.h"
#include "game/shell/settings.h"
#include "game/shell/sounds.h"

namespace rozu {
namespace {

constexpr int kFirstTutorialStep = 1;
constexpr int kClubTutorialStep = 14;

constexpr double kMusicVolume = 0.3;
constexpr base::Seconds kLoginRewardDelay = 0.1;
constexpr base::Seconds kMailComposerTime = 0.5;

constexpr const char* kSpinAfterReward = "Popup Get Tickets";

}  // namespace

LobbyScreen::LobbyScreen(Client& client, base::Agent agent, routes::Lobby route)
    : client_(client),
      agent_(std::move(agent)),
      route_(std::move(route)),
      view_(client, agent_),
      freeChips_(client, agent_, view_.layout()) {
  // The shortcuts listen only on Windows.
  if (client_.host.os() == kivo::Os::Win32) developerKeys_ = listenToDeveloperKeys(client_, agent_, unlocker());
  view_.layout().stage().lock();
  client_.rateUs.check(RateUs::Rule::LongSession);
  // On a first entry or with a login reward waiting, the logo is shown and `raiseButtons` is told
  // so through the negated flag.
  const bool logoStands = route_.first || route_.loginReward;
  view_.layout().show("img_logo", logoStands);
  agent_.setTimeout(0, [this, logoStands] {
    client_.sounds.playMusic("pool_main_menu", kMusicVolume);
    view_.registerControl();
    view_.raiseButtons(!logoStands, [this] { openTopBar(); });
  });
}

void LobbyScreen::openTopBar() {
  // The top bar gets the lobby's own lock and unlock, so what it opens can hold the whole lobby
  // and release it again.
  TopBar::Father father{[this] { lockCCB(); }, unlocker(), view_.layout().node("layer_bg")};
  // The callback uses `topBar_`, which is assigned when `open` returns, so it relies on running
  // after that.
  topBar_ = &TopBar::open(client_, agent_, std::move(father), [this] {
    if (route_.callbackGetGuideSkill) {
      view_.dimForTutorial();
      topBar_->disableButtons();
    }
    view_.raiseCards([this] { goLive(); });
  });
}

void LobbyScreen::goLive() {
  bindButtons();
  view_.layout().stage().unlock();
  // Has to follow the unlock above: some greetings lock the lobby again, and a later unlock would
  // undo that.
  insAfter();
  live_ = true;
  armBackKey();
  if (!client_.modeState.openPhoneFirst) client_.rateUs.checkFlag();
  if (route_.onLive) route_.onLive();
}

void LobbyScreen::bindButtons() {
  const auto disabled = [this] { client_.tips.show(TipId::CurrentlyDisabled); };
  view_.layout().registerSelectors({
      {"btt_globalclub", [this] { goToClub(); }},
      {"btt_school", [this] { takeRoad("MainMenu Masters", "Touch Mastery Button", routes::LessonList{}); }},
      {"btt_challenge",
       [this] {
         takeRoad("MainMenu Challenge", "Touch Challenge Button", routes::EndlessLobby{.showFacebookLogin = true});
       }},
      {"btt_friend",
       [this] { takeRoad("Main Menu Friends", "Touch Friends Button", routes::Friends{.showFacebookLogin = true}); }},
      {"btt_punchboard", [this] { goToLuckySpin("MainMenu LuckySpin"); }},
      {"btt_ach", [this] { openAchievements(); }},
      {"btt_setting", [this] { openSettings(); }},
      {"btt_notice", [this] { openNews(); }},
      {"btt_feedback", [this] { writeFeedback(); }},
      {"btt_mail", disabled},
      {"btt_info", disabled},
      {"btt_fb_login", [this] { bindFacebook(); }},
      {"btt_freechip", [this] { freeChips_.draw(); }},
      {"btt_firstrecharge", [this] { openFirstPurchase(); }},
  });
}

// Greetings

void LobbyScreen::insAfter() {
  // The first match wins, so one greeting is given per entry. A player who has done the first
  // tutorial step but not the first spin is offered the spin; the last branch is for those with
  // nothing outstanding.
  const GuideRequests& guide = client_.network.guide;
  if (route_.loginReward) {
    handOverLoginReward();
  } else if (route_.callbackGetGuideSkill) {
    handOverTutorialReward();
  } else if (!guide.isGuideCompleted(kFirstTutorialStep)) {
    welcome();
  } else if (!guide.isGuideCompleted(kFirstSpinStep)) {
    offerFirstSpin();
  } else {
    view_.showTicketBubble();
    client_.services.reminders.start();
    unlockCCB();
  }
}

void LobbyScreen::handOverLoginReward() {
  // Locked before the short delay, so that no button can be used until the reward takes over.
  lockCCB();
  agent_.setTimeout(kLoginRewardDelay, [this] {
    route_.loginReward(agent_.guard([this] {
      goToLuckySpin(kSpinAfterReward);
      unlockCCB();
    }));
  });
}

void LobbyScreen::handOverTutorialReward() {
  // The lobby stays locked until the reward reports back; only then is the club pointed out as the
  // next step.
  lockCCB();
  route_.callbackGetGuideSkill(agent_, agent_.guard([this] {
    unlockCCB();
    view_.pointAtClub();
  }));
}

void LobbyScreen::welcome() {
  const auto startTutorial = [this] {
    client_.analytics.sendEvent("Tutorial", "Touch to  Start");
    client_.navigator.load(routes::Tutorial{});
  };
  lockCCB();
  // Both the overlay and the later start of the tutorial go through a zero timeout, so the
  // tutorial is not loaded from inside the overlay's own `onDone` call.
  agent_.setTimeout(0, [this, startTutorial] {
    client_.analytics.sendEvent("Tutorial", "Tutorial Begin");
    client_.navigator.open(agent_,
                           routes::Tutor{.mode = routes::Tutor::Mode::Welcome,
                                         .onDone = [this, startTutorial] { agent_.setTimeout(0, startTutorial); },
                                         .unlocker = unlocker()});
  });
}

void LobbyScreen::offerFirstSpin() {
  // The step is marked complete in `ok` alone, so an offer that is not accepted comes up again at
  // a later entry.
  client_.dialogs.open({.id = DialogId::LoginReward, .ok = [this] {
                          goToLuckySpin(kSpinAfterReward);
                          client_.network.guide.setGuideCompleted(kFirstSpinStep);
                        }});
}

// Locks and the back key

void LobbyScreen::lockCCB() {
  // Keys arrive from the host's input and not through the stage, so locking the stage would not
  // silence them. The top bar has a stage of its own and is absent during the early part of the
  // entrance.
  backKey_.cancel();
  developerKeys_.cancel();
  view_.layout().stage().lock();
  if (topBar_ != nullptr) topBar_->stage().lock();
}

void LobbyScreen::unlockCCB() {
  // `live_` is false during the entrance and after `leave`, so an unlock arriving then does not
  // bring the back key to life.
  if (live_) armBackKey();
  // An achievement with value 1 is treated as unclaimed, and one such entry is enough for the
  // glow.
  const auto unclaimed = [](const auto& achievement) { return achievement.second == 1; };
  view_.showAchievementGlow(std::ranges::any_of(client_.userinfo.achievement, unclaimed));
  view_.layout().stage().unlock();
  if (topBar_ != nullptr) topBar_->stage().unlock();
  client_.analytics.setScreen("Main Screen");
}

// Made for handing to dialogs, overlays and services as their closing callback. Each `lockCCB`
// needs a path that ends in this or in leaving the lobby.
LobbyScreen::Callback LobbyScreen::unlocker() {
  return agent_.guard([this] { unlockCCB(); });
}

void LobbyScreen::lockFor(std::string_view event) {
  lockCCB();
  client_.analytics.sendEvent("Main Menu", event);
}

void LobbyScreen::armBackKey() {
  // `goLive` and `unlockCCB` can both get here. A second listener would open two quit dialogs for
  // one press.
  if (backKey_.active()) return;
  backKey_ = agent_.listen(client_.host.input().key, [this](const kivo::KeyReport& key) {
    if (key.down && key.name == kivo::key::kBack) askToQuit();
  });
}

void LobbyScreen::askToQuit() {
  lockCCB();
  // Here `ok` means staying, which unlocks the lobby, and `cancel` is the answer that exits the
  // program.
  client_.dialogs.open({.id = DialogId::Quit, .ok = unlocker(), .cancel = [this] { client_.host.exit(); }});
}

// Ways out

void LobbyScreen::leave(Callback then) {
  client_.modeState.openPhoneFirst = false;
  // Cleared before the slide starts, so that a late unlock cannot arm the back key again on the
  // way out.
  live_ = false;
  backKey_.cancel();
  view_.showAchievementGlow(false);
  // Needs the top bar to exist. The buttons that lead here are bound in `goLive`, which runs after
  // it has opened.
  topBar_->leave();
  view_.slideAway(std::move(then));
}

template <class Route>
void LobbyScreen::takeRoad(const char* packLabel, const char* event, Route route) {
  // The route is held by value, because this runs long after `takeRoad` has returned. The event is
  // sent here, on arrival, so a trip that ends in the unlocker is not counted.
  const auto arrive = [this, event, route = std::move(route)] {
    client_.analytics.sendEvent("Main Menu", event);
    client_.navigator.load(route);
  };
  const auto depart = [this, arrive] { leave([this, arrive] { agent_.setTimeout(0, arrive); }); };
  lockCCB();
  // Two outcomes are handed over: `depart` slides the lobby away and then loads the route, while
  // the unlocker gives the lobby back to the player.
  callDlc(client_.dialogs, agent_, depart, unlocker(), packLabel);
}

void LobbyScreen::goToClub() {
  const bool firstVisit = !client_.network.guide.isGuideCompleted(kClubTutorialStep);
  const auto arrive = [this, firstVisit] {
    client_.analytics.sendEvent("Main Menu", "Touch Club Button");
    client_.navigator.load(routes::ClubLobby{.guide14 = firstVisit});
  };
  // The first visit belongs to the tutorial: it logs a tutorial event as well and loads the club
  // at once, without the slide.
  if (firstVisit) {
    client_.analytics.sendEvent("Tutorial", "Touch Club Button");
    arrive();
  } else {
    leave(arrive);
  }
}

void LobbyScreen::goToLuckySpin(const char* packLabel) {
  takeRoad(packLabel, "Touch Lucky Spin Button", routes::LuckySpin{});
}

// Overlays

void LobbyScreen::openAchievements() {
  lockFor("Touch Achievement Button");
  client_.navigator.open(agent_, routes::Achievements{unlocker()});
  client_.network.updateInfoEvent();
}

void LobbyScreen::openSettings() {
  lockFor("Touch Setting Button");
  client_.navigator.open(agent_, routes::Options{unlocker()});
}

void LobbyScreen::openNews() {
  lockFor("Touch News Button");
  openNewsDialog(client_.dialogs, agent_, NewsTab::Activity, unlocker());
}

void LobbyScreen::writeFeedback() {
  lockFor("Touch FeedBack Button");
  client_.host.openUrl("mailto:" + client_.settings.supportAddress);
  // Opening the address gives no sign of when the player is done, so the lobby is released after
  // half a second regardless.
  agent_.setTimeout(kMailComposerTime, unlocker());
}

void LobbyScreen::bindFacebook() {
  lockCCB();
  client_.analytics.sendEvent("Facebook", "Touch Select FB Connect Button");
  // The error is ignored on purpose of release: success and failure both unlock the lobby.
  client_.services.facebook.bindFB([unlock = unlocker()](const auto& /*error*/) { unlock(); });
}

void LobbyScreen::openFirstPurchase() {
  lockCCB();
  // The lock is taken at once and the overlay opened from a zero timeout, so further taps are
  // already shut out in between.
  agent_.setTimeout(0, [this] { client_.navigator.open(agent_, routes::FirstPurchase{unlocker()}); });
}

}  // namespace rozu
