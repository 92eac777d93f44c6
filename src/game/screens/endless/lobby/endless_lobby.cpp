/*
 * Runs the lobby of the endless mode from its slide in to its slide out. The constructor fills the
 * layout and slides it in; arrive then asks for the ranking, binds the buttons and releases touch.
 * The ranking area shows a spinner, the list, or a message with a button, as the replies decide.
 * Starting a run goes through a level check, an energy request, a flying heart and an effect
 * before the run loads. Requests and popups hold the touch lock until their callback releases it.
 */
#include "game/screens/endless/lobby/endless_lobby.h"

#include <algorithm>

#include "engine/framework/engine.h"
#include "engine/ui/ui.h"
#include "game/client/backdrop.h"
#include "game/client/client.h"
#include "game/client/edge_shift.h"
#include "game/client/player_labels.h"
#include "game/client/rate_us.h"
#include "game/dialogs/dialogs.h"
#include "game/dialogs/faces.h"
#include "game/dialogs/tips.h"
#include "game/net/network.h"
#include "game/screens/endless/standings.h"
#include "game/services/analytics.h"
#include "game/services/services.h"
#include "game/shell/debug_switches.h"
#include "game/shell/locale.h"
#include "game/shell/routes/lobby.h"
#include "game/shell/routes/shop.h"
#include "game/shell/screen_mode.h"
#include "game/shell/sounds.h"
#include "game/table/endless/effects.h"
#include "game/table/rules/playable_level.h"

namespace rozu {
namespace {

/// Radians a second.
constexpr double kSpinnerSpeed = 3;
constexpr double kNameWidth = 172;

constexpr std::string_view kConnectMessage = "Log in FACEBOOK to interact with your friends";
constexpr std::string_view kRetryMessage = "Failed to get the friends list and pull again";

}  // namespace

EndlessLobby::EndlessLobby(Client& client, base::Agent agent, routes::EndlessLobby route)
    : client_(client),
      agent_(std::move(agent)),
      route_(route),
      layout_(client.ui.load("class_endlessmain", agent_)),
      hearts_(client, agent_, layout_),
      ranking_(client, agent_, layout_.node("layer_level1"), layout_.node("img_slip")) {
  client_.analytics.setScreen("Challenge Main Screen");
  // With this debug switch on, sample entries go into the friend list before the ranking is asked
  // for.
  if (client_.debugcfg.facebook) {
    FriendList& list = client_.services.friendList;
    useSampleRanking(list.me, list.installed,
                     {std::make_shared<Friend>(), std::make_shared<Friend>(), std::make_shared<Friend>()});
  }
  fitToView();
  writeTexts();
  client_.faces.newFace(agent_, layout_.node("img_personal_face"), client_.userinfo);
  agent_.onFrame([spinner = layout_.node("layer_flower")](base::Seconds time, base::Seconds) {
    spinner.setRotation(kSpinnerSpeed * time);
  });
  slide("up", [this] { arrive(); });
}

void EndlessLobby::fitToView() const {
  const ScreenMode& mode = client_.screenMode;
  const kivo::Node picture = layout_.node("img_main");
  // The larger ratio wins, so the picture covers the view both ways and never shrinks: a 1000 by
  // 500 picture in a 1200 by 700 view gets 1.4, not 1.2.
  picture.setScale(std::max({1.0, mode.pixelWidth / picture.size().width, mode.pixelHeight / picture.size().height}));
  shiftToEdges(layout_, {0, mode.heightModify}, {{"layer_top", -1}});
  shiftToEdges(layout_, {mode.widthModify, 0}, {{"layer_back", -1.6}, {"layer_energy", 1.6}});
}

void EndlessLobby::writeTexts() const {
  const UserInfo& userinfo = client_.userinfo;
  layout_.write("txt_week", "RANKINGS", "left");
  layout_.write("txt_time", "There are 5 day to settle", "left18white");
  layout_.write("txt_invite_facebook", "INVITE FRIENDS", "left18white");
  layout_.write("txt_weekscore", "Week Score: ", "left24brown");
  layout_.write("txt_highscore", "Record:", "left24purple");
  layout_.write("txt_highscore_num", std::to_string(userinfo.weeklyScore().curscore), "left");
  writePlayerLevel(layout_, "txt_personal_level", userinfo.level);
  writeName(client_.locale.toNickname(userinfo));
}

void EndlessLobby::writeName(const std::string& name) const {
  writePlayerName(client_.engine, layout_.node("txt_name"), name, kNameWidth);
}

// Takes the touch lock but does not release it. That is left to the continuation: arrive unlocks,
// while leave goes on to load another screen.
void EndlessLobby::slide(std::string_view action, std::function<void()> then) const {
  client_.sounds.playSound("pool_ingame_swoosh");
  layout_.stage().lock();
  layout_.play("data/action/mode_ins_leave", action, {{"layer", "layer_movebg"}}, std::move(then));
}

void EndlessLobby::arrive() {
  updateList();
  // The backdrop goes only now that the layout is in place; leave puts it back before sliding out.
  client_.backdrop.removeBG();
  if (route_.ingameendless_flag) checkRateUs();
  bindButtons();
  layout_.stage().unlock();
}

void EndlessLobby::checkRateUs() const {
  const OwnRanking& me = client_.services.friendList.me;
  // Taking kPodium as 3, index 2 asks by the podium rule, and index 6 with rank 4 by the climb
  // rule. Index 4 with rank 6 matches neither and returns before checkFlag. The debug switch
  // forces the podium rule.
  if (client_.debugcfg.facebook || (me.rankPoint && me.rankPoint->index <= kPodium)) {
    client_.rateUs.check(RateUs::Rule::EndlessPodium);
  } else if (me.rankPoint && me.rank && *me.rank < me.rankPoint->index) {
    client_.rateUs.check(RateUs::Rule::EndlessClimb);
  } else {
    return;
  }
  client_.rateUs.checkFlag();
}

void EndlessLobby::bindButtons() {
  // One login button serves both offers, so its action is chosen at the touch from offered_, which
  // showBtt sets along with the button's words.
  layout_.registerSelectors({
      {"btf_midbt40green__START", [this] { play_game(); }},
      {"bt_goshop", [this] { openEnergyShop(); }},
      {"btt_login_facebook", [this] { offered_ == Offer::Connect ? login_facebook() : updateList(); }},
      {"btt_invite_facebook", [this] { invite(); }},
      {"btt_mail", [this] { client_.tips.show(TipId::CurrentlyDisabled); }},
      {"btt_back", [this] { leave(); }},
  });
}

// The ranking

void EndlessLobby::updateList() {
  // Each attempt goes back to the spinner first, as a retry starts with the message still showing.
  layout_.hide("layer_fblogin");
  layout_.show("layer_flower");
  const auto onRanking = agent_.guard([this](const FriendList::Failure& failure) {
    if (failure) return showBtt(Offer::Retry);
    layout_.hide("layer_flower");
    ranking_.fill();
    writeName(client_.locale.toNickname(client_.services.friendList.me.name));
  });
  // Two requests run in turn: the account reply tells whether Facebook is linked, and only then is
  // the friend list fetched. The debug switch passes for a linked account. Both callbacks use the
  // lobby, so both go through the agent's guard.
  client_.network.user.getAccountInfo(agent_.guard([this, onRanking](const protocol::AccountInfoReply& account) {
    if (account.FB || client_.debugcfg.facebook) return client_.services.friendList.updateFriendList(onRanking);
    showBtt(Offer::Connect);
    // The popup opens from a timer, outside the handling of the reply, and only when the route
    // asks for it.
    if (route_.showFacebookLogin) agent_.setTimeout(0, [this] { askToConnect(); });
  }));
}

void EndlessLobby::showBtt(Offer offer) {
  const bool connect = offer == Offer::Connect;
  // Must match the words written below, since the button acts on this value.
  offered_ = offer;
  layout_.hide("layer_flower");
  layout_.show("layer_fblogin");
  layout_.write("txt_fblogin", connect ? kConnectMessage : kRetryMessage, "mid20white");
  layout_.write("txt_login_facebook", connect ? "CONNECT" : "Retry", "mid");
}

void EndlessLobby::askToConnect() {
  const auto unlock = lockUntilCalled();
  const auto connect = [this, unlock] {
    // The popup's lock is given back first, because login_facebook takes one of its own. A
    // connection made this way sends two events, this one and the one from login_facebook.
    unlock();
    client_.analytics.sendEvent("Facebook", "Touch Challenge FB Connect Button in FB Popup");
    login_facebook();
  };
  client_.dialogs.open({.id = DialogId::FacebookOffer, .ok = connect, .cancel = unlock});
}

void EndlessLobby::login_facebook() const {
  client_.analytics.sendEvent("Facebook", "Touch Challenge FB Connect Button");
  // The argument is worked out before the call, so touch is already locked when the binding
  // starts, and the returned function unlocks it.
  client_.services.facebook.bindFB(lockUntilCalled());
}

void EndlessLobby::invite() const {
  Services& services = client_.services;
  client_.analytics.sendEvent("Facebook", "Touch Invite Button in Challenge Mode");
  services.facebook.sendInvite(services.shareTexts.invite(), lockUntilCalled());
}

// Energy

void EndlessLobby::play_game() {
  // Checked before the energy is asked for, so that a run that cannot be played costs nothing.
  if (!isPlayable(client_, loadLevel(client_.engine.files(), kEndlessLevelUri))) return;
  const auto start = agent_.guard([this](const HeartStart& heart) { launch(heart); });
  // The point leaves the record only in the reply, not at the touch. Only start is guarded, as it
  // needs the lobby; spendEnergy works on the client's record and runs before start is entered.
  client_.network.challenge.energy(
      [&userinfo = client_.userinfo, start](const protocol::Reply&) { start(spendEnergy(userinfo)); },
      lockUntilCalled());
}

void EndlessLobby::launch(const HeartStart& heart) const {
  const kivo::Node button = layout_.node("btf_midbt40green__START");
  client_.sounds.playSound("challenge_ui_heatfly");
  // The steps are chained by callbacks: the heart reaches the button, the effect plays on it once,
  // and only then does the run load.
  hearts_.fly(heart, button, [this, button] {
    client_.sounds.playSound("challenge_ui_heatstart");
    client_.ui.effect(endless::effectTable("redheart"), button, agent_).playOnce(endless::kEffectAction, [this] {
      client_.navigator.load(routes::EndlessRun{});
    });
  });
}

void EndlessLobby::openEnergyShop() const {
  // Captures the network and the unlocking function but not the lobby, so closing the shop does
  // not rely on this object. The account is refreshed whatever the shop reports.
  const auto onClose = [&network = client_.network, unlock = lockUntilCalled()](bool) {
    unlock();
    network.updateInfoEvent();
  };
  client_.navigator.open(agent_, routes::EnergyShop{.onClose = onClose});
}

void EndlessLobby::leave() const {
  client_.backdrop.addBG();
  slide("down", [this] {
    routes::Lobby lobby;
    lobby.first = true;
    client_.navigator.load(std::move(lobby));
  });
}

}  // namespace rozu
