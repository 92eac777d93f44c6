/*
 * Connects the page, the roster and the search, and starts what the buttons ask for. The
 * constructor links the search's events to the roster; `arrived` attaches the buttons and builds
 * the list once the page is in. Challenges from either side meet in `challenge`, which opens the
 * club picker and sends the request. Whatever opens something over the screen or waits for
 * Facebook locks the stage first, and its callback unlocks it.
 */
#include "game/screens/friends/friends_screen.h"

#include "engine/ui/ui.h"
#include "game/client/client.h"
#include "game/client/rate_us.h"
#include "game/dialogs/dialogs.h"
#include "game/dialogs/tips.h"
#include "game/net/network.h"
#include "game/services/analytics.h"
#include "game/services/services.h"
#include "game/shell/routes/lobby.h"

namespace rozu {

FriendsScreen::FriendsScreen(Client& client, base::Agent agent, routes::Friends route)
    : client_(client),
      agent_(std::move(agent)),
      route_(route),
      layout_(client.ui.load("class_friendsplaymain", agent_)),
      page_(client, layout_, [this] { arrived(); }),
      roster_(client, agent_, layout_, std::bind_front(&FriendsScreen::challenge, this)),
      search_(client, agent_, layout_) {
  layout_.write("txt_settle", "EDIT", "left16white");
  layout_.write("txt_invite_facebook", "INVITE FRIENDS", "left16white");
  layout_.write("txt_invite_addfriend", "RUVEDIRIDO FRIENDS", "left16white");

  search_.evAdded.add([this](const protocol::PlayerRecord& player) { roster_.append(player); });
  // A search result has no row in the roster to update, so both callbacks are empty; `challenge`
  // tests them before it calls them.
  search_.evChallenge.add([this](const protocol::PlayerRecord& player) { challenge(player, {}, {}); });
  search_.evClosed.add([this] { roster_.setScrollable(true); });
}

void FriendsScreen::arrived() {
  layout_.on("btt_back", [this] { page_.leave([this] { client_.navigator.load(routes::Lobby{}); }); });
  layout_.on("btt_settle", [this] {
    client_.analytics.sendEvent("Friends", "Touch Edit Button");
    setEditing(true);
  });
  layout_.on("btt_settle_c", [this] { setEditing(false); });
  layout_.on("btt_invite_facebook", [this] { invite(); });
  layout_.on("btt_invite_addfriend", [this] { openSearch(); });

  client_.rateUs.checkFlag();
  roster_.build([this] {
    // Put off by a zero timeout: the roster calls this before it reports its Facebook group as
    // done, and the dialog should open after that.
    if (route_.showFacebookLogin) agent_.setTimeout(0, [this] { offerFacebook(); });
  });
}

void FriendsScreen::setEditing(bool editing) {
  layout_.show("btt_settle", !editing);
  layout_.show("btt_settle_c", editing);
  roster_.setEditing(editing);
}

// Edit mode ends first, and the roster stops scrolling so that a drag over the search doesn't move
// it. `evClosed` lets it scroll again.
void FriendsScreen::openSearch() {
  client_.analytics.sendEvent("Friends", "Touch Rozu Trevlo Friends");
  setEditing(false);
  roster_.setScrollable(false);
  search_.open();
}

void FriendsScreen::challenge(const protocol::PlayerRecord& player, std::function<void(int)> onSent,
                              std::function<void()> onRefused) const {
  layout_.stage().lock();
  // Copies the user id and both callbacks, because the picker calls this after `challenge` has
  // returned.
  const auto confirm = [this, userid = player._id, onSent = std::move(onSent),
                        onRefused = std::move(onRefused)](int club) {
    // The player hears of a refusal wherever they have gone meanwhile.
    client_.network.play.applyWithFriend(userid, club, [&tips = client_.tips, onRefused](const protocol::Reply& reply) {
      if (!reply.err) return;
      tips.show(TipId::OperationFailed);
      if (onRefused) onRefused();
    });
    // Runs without waiting for the server: the row shows SEND at once, and a later refusal turns
    // it back.
    if (onSent) onSent(club);
  };
  // The picker runs the last callback however it is closed, with a club chosen or not, so the lock
  // taken above is released.
  client_.navigator.open(agent_, routes::ClubPicker{player, confirm, [this] { layout_.stage().unlock(); }});
}

void FriendsScreen::invite() const {
  layout_.stage().lock();
  client_.analytics.sendEvent("Facebook", "Touch Invite Button in Friends Mode");
  client_.analytics.sendEvent("Friends", "Touch Invite Friends");
  Services& services = client_.services;
  services.facebook.sendInvite(services.shareTexts.invite(),
                               agent_.guard([this](const auto&) { layout_.stage().unlock(); }));
}

void FriendsScreen::offerFacebook() const {
  layout_.stage().lock();
  client_.dialogs.open({.id = DialogId::FacebookOffer,
                        .ok =
                            [this] {
                              client_.analytics.sendEvent("Facebook", "Touch Friends FB Connect Button in FB Popup");
                              login_facebook();
                            },
                        .overCallback = [this] { layout_.stage().unlock(); }});
}

void FriendsScreen::login_facebook() const {
  layout_.stage().lock();
  client_.analytics.sendEvent("Facebook", "Touch Friend FB Connect Button");
  client_.services.facebook.bindFB(agent_.guard([this](const auto&) { layout_.stage().unlock(); }));
}

}  // namespace rozu
