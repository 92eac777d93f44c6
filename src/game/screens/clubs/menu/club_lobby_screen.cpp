/*
 * Lets the player choose a club and leads on to matchmaking or back to the lobby. Opening runs in
 * a fixed order: the parts slide in, the top bar opens, and `goLive` then connects the controls.
 * From there each way out locks the screen first, and a refusal unlocks it again. `entrance`
 * describes the moves for both coming and going, so the two stay alike.
 */
#include "game/screens/clubs/menu/club_lobby_screen.h"

#include <fmt/core.h>

#include "engine/framework/transition.h"
#include "engine/ui/ui.h"
#include "game/client/client.h"
#include "game/client/clubs/club_packs.h"
#include "game/client/clubs/stake_check.h"
#include "game/client/rate_us.h"
#include "game/client/top_bar.h"
#include "game/dialogs/dialogs.h"
#include "game/net/network.h"
#include "game/screens/clubs/menu/online_counts.h"
#include "game/screens/clubs/menu/rule_panel.h"
#include "game/screens/clubs/menu/scenery.h"
#include "game/services/analytics.h"
#include "game/shell/configurations.h"
#include "game/shell/routes/lobby.h"
#include "game/shell/screen_mode.h"
#include "game/shell/sounds.h"

namespace rozu {
namespace {

constexpr int kInvitationStep = 14;

constexpr base::Seconds kEntranceDelay = 0.05;
constexpr base::Seconds kEntranceTime = 0.3;
constexpr base::Seconds kExitTime = 0.2;
constexpr base::Seconds kSkylineFadeTime = 0.35;
constexpr double kLeftPanelAway = -1000;

}  // namespace

ClubLobbyScreen::ClubLobbyScreen(Client& client, base::Agent agent, routes::ClubLobby route)
    : client_(client),
      agent_(std::move(agent)),
      route_(route),
      layout_(client.ui.load("mode_globalclub", agent_)),
      carousel_(client, layout_,
                {.focused = route.clubIndex,
                 .stakeCaption = "Stakes:",
                 .stakeStyle = "left24yellow1",
                 .touchArea = client.screenMode.visibleBox()}) {
  client_.sounds.playSound("pool_ingame_swoosh");
  fitBackButton(layout_, client_.screenMode);
  layout_.node("img_rail").move({0, client_.screenMode.heightModify});
  skyline_ = addSkyline(layout_, client_.screenMode, route_.clubIndex);
  carousel_.focusChanged.add([this](int club) { fadeToSkyline(club); });
  // Nothing can be tapped while the parts move in. `goLive` takes this lock off.
  layout_.stage().lock();
  client_.network.play.getClubOnlineCount(agent_.guard([this](const protocol::OnlineCountReply& reply) {
    for (int club = 1; club <= protocol::kClubCount; ++club)
      carousel_.showOnlineCount(club, playersOnline(reply, club));
  }));
  client_.rateUs.check(RateUs::Rule::WinStreak);

  // Puts every part at its starting place before the delay, so none is seen at rest first. `att`
  // is a pointer to a setter: for the left panel this calls `setX(-1000)`.
  for (const NodeMove& move : entrance(route_.noAction)) (move.node.*move.att)(move.from);
  agent_.setTimeout(kEntranceDelay, [this] {
    layout_.show("layer_arrow");
    transition_moves(agent_, entrance(route_.noAction), {.time = kEntranceTime}, [this] { openTopBar(); });
  });
}

std::vector<NodeMove> ClubLobbyScreen::entrance(bool noAction) const {
  std::vector<NodeMove> moves = carousel_.entrance(noAction);
  moves.push_back({layout_.node("layer_left"), &kivo::Node::setX, kLeftPanelAway, 0});
  // With `noAction` the skyline is left out of the moves and stays in full view.
  if (!noAction) moves.push_back({layout_.node("layer_skyline"), &kivo::Node::setAlpha, 0, 1});
  return moves;
}

void ClubLobbyScreen::fadeToSkyline(int club) {
  // The new skyline starts unseen and fades in over the old one, which stays beneath until the
  // fade ends and is then removed. `std::exchange` hands out the old one while the new takes its
  // place.
  const kivo::Node covered = std::exchange(skyline_, addSkyline(layout_, client_.screenMode, club).setAlpha(0));
  kivo::transition::change(agent_, skyline_, kSkylineFadeTime, &kivo::Node::setAlpha, 0, 1,
                           [covered] { covered.remove(); });
}

void ClubLobbyScreen::openTopBar() {
  TopBar::Father father{[this] { lockCCB(); }, unlocker(), layout_.node("layer_bg")};
  // `lockCCB` and `unlockCCB` use this pointer, so neither may run before `open` has returned.
  // That holds for `goLive` too, which calls both.
  public_ui_ = &TopBar::open(client_, agent_, std::move(father), [this] { goLive(); });
}

void ClubLobbyScreen::goLive() {
  layout_.stage().unlock();
  if (route_.guide14) inviteToFirstMatch();

  lockCCB();
  layout_.play("data/action/arrow", "arrow_action");
  layout_.play("data/action/arrow", "arrow_action", {{"layer_arrow_l", "layer_arrow_r"}});
  carousel_.arrowMoveEnded.add([this] { layout_.hide("layer_arrow_l"); });
  carousel_.tapped.add([this](int club) { tryToEnter(club); });
  layout_.on("btt_back", [this] { goBack(); });
  for (int club = 1; club <= protocol::kClubCount; ++club) {
    layout_.on(fmt::format("btt_club{}_rule", club), [this, club] {
      openRulePanel(client_, layout_, club, carousel_.texts().rulesOf(club), [this] {
        // The event names the club in focus, while the panel shows the rules of the club whose
        // button was pressed.
        client_.analytics.sendEvent("Rozu Club", "Touch Rule Button", clubLabel(carousel_.focused()));
      });
    });
  }
  unlockCCB();
  client_.rateUs.checkFlag();
}

void ClubLobbyScreen::inviteToFirstMatch() {
  const auto accept = [this] {
    client_.analytics.sendEvent("Tutorial", "Raduzu Cue Tip");
    client_.network.guide.setGuideCompleted(kInvitationStep);
    routes::Matchmaking firstMatch;
    // Just `raduzu` is set; the club keeps the route's default.
    firstMatch.raduzu = true;
    client_.navigator.load(std::move(firstMatch));
  };
  lockCCB();
  client_.navigator.open(
      agent_, routes::Tutor{.mode = routes::Tutor::Mode::ClubInvitation, .onDone = accept, .unlocker = unlocker()});
}

// Locks

void ClubLobbyScreen::lockCCB() const {
  layout_.stage().lock();
  public_ui_->stage().lock();
}

// Frees both the page and the top bar. It also sets the analytics screen, so the return from a
// panel or dialog that uses `unlocker` is reported as well.
void ClubLobbyScreen::unlockCCB() const {
  layout_.stage().unlock();
  public_ui_->stage().unlock();
  client_.analytics.setScreen("Club Selection Screen");
}

ClubLobbyScreen::Callback ClubLobbyScreen::unlocker() const {
  return agent_.guard([this] { unlockCCB(); });
}

// Ways out

void ClubLobbyScreen::tryToEnter(int club) {
  // The lock covers the checks that follow, so a second tap cannot start another entry. A locked
  // club unlocks through its dialog, a short stake unlocks here, and `unlocker` is passed on for
  // the packs. When all goes well the lock stays on until the next screen.
  lockCCB();
  if (carousel_.isLock(club)) return explainLock(club);
  checkStake(client_, agent_, club, [this, club](Stake stake) {
    if (stake == Stake::Short) return unlockCCB();
    ensureClubPacks(
        client_, agent_, club, [this, club] { enter(club); }, unlocker());
  });
}

// Both answers unlock the screen, since either one closes the matter.
void ClubLobbyScreen::explainLock(int club) const {
  const int level = client_.configs.club().at(club).acceptlevel;
  client_.dialogs.open({.id = DialogId::ClubLocked,
                        .font_word = fmt::format("You need to be Level {} to\nunlock this club!", level),
                        .ok = unlocker(),
                        .cancel = unlocker()});
}

void ClubLobbyScreen::enter(int club) {
  // Entering leaves the skyline in view, while `goBack` passes false and fades it out. The event
  // and the next screen wait for the end of the moves.
  leave(true, [this, club] {
    client_.analytics.sendEvent("Rozu Club", "Touch Club Icon Button", clubLabel(club));
    routes::Matchmaking matching;
    matching.clubIndex = club;
    client_.navigator.load(std::move(matching));
  });
}

void ClubLobbyScreen::goBack() {
  lockCCB();
  leave(false, [this] {
    client_.analytics.sendEvent("Rozu Club", "Quit Rozu Club");
    client_.navigator.load(routes::Lobby{});
  });
}

void ClubLobbyScreen::leave(bool noAction, Callback then) {
  client_.sounds.playSound("pool_ingame_swoosh");
  layout_.hide("layer_arrow");
  public_ui_->leave();
  // The entrance list is played with `anti`, so the left panel goes from 0 back to -1000, in 0.2 s
  // where coming in took 0.3 s.
  transition_moves(agent_, entrance(noAction), {.time = kExitTime, .anti = true}, std::move(then));
}

}  // namespace rozu
