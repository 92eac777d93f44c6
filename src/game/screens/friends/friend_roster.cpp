/*
 * Fills the friends list from two sources. `build` fetches both groups side by side and queues
 * their ids in `waiting_`; once both have answered, it asks for all the records and `makeNextRow`
 * turns one entry a frame into a row. A row starts as a placeholder and is filled in when its
 * record comes. `listed_` keeps a game friend from getting two rows, and `editing_` decides which
 * button shows when an answer comes late.
 */
#include "game/screens/friends/friend_roster.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/framework/async.h"
#include "engine/host/host.h"
#include "game/client/client.h"
#include "game/net/network.h"
#include "game/services/analytics.h"
#include "game/services/services.h"
#include "game/shell/debug_switches.h"

namespace rozu {
namespace {

using Failure = FriendList::Failure;

/// Radians a second.
constexpr double kSpinnerSpeed = 3;

}  // namespace

// `list_` is built from the members `agent_` and `page_`, since the parameters have been moved
// from by then; both must stay declared before it.
FriendRoster::FriendRoster(Client& client, base::Agent agent, kivo::Layout page, Challenge challenge)
    : client_(client),
      agent_(std::move(agent)),
      page_(std::move(page)),
      challenge_(std::move(challenge)),
      flags_(client.host.files()),
      list_(newFriendRows(client, agent_, page_.node("layer_cut"), page_.node("img_slip"))) {}

void FriendRoster::build(std::function<void()> onUnbound) {
  const kivo::Node spinner = page_.node("layer_connecting").show();
  spinning_ =
      agent_.onFrame([spinner](base::Seconds time, base::Seconds) { spinner.setRotation(time * kSpinnerSpeed); });

  using kivo::async::Done;
  const FriendList& friends = client_.services.friendList;
  const auto fetchGameFriends = [this, &friends](const Done& done) {
    // `done` is called after a failure too, or the Facebook friends would never get their rows.
    client_.services.friendList.updateTrevloFriendList(agent_.guard([this, &friends, done](const Failure& failure) {
      if (!failure) {
        for (const auto& entry : friends.trevlo) waiting_.push_back({Group::Game, entry.first});
      }
      done();
    }));
  };
  const auto fetchFacebookFriends = [this, &friends, onUnbound = std::move(onUnbound)](const Done& done) {
    fetchFacebookGroup(onUnbound, [this, &friends, done](bool fetched) {
      if (fetched) {
        for (const auto& entry : friends.facebook) waiting_.push_back({Group::Facebook, entry.first});
      }
      done();
    });
  };
  kivo::async::parallel({fetchGameFriends, fetchFacebookFriends}, [this](const kivo::async::Error&) {
    // The groups may answer in either order. Game comes first in the enum, so f1, f2, g1 becomes
    // g1, f1, f2, with the order inside each group kept.
    std::ranges::stable_sort(waiting_, {}, &Entry::group);
    // Asked for together, the records come by the page ahead of the rows, which are made one a frame.
    FriendList& list = client_.services.friendList;
    for (const Entry& entry : waiting_) {
      entry.group == Group::Game ? list.updateTrevloFriendInfo(entry.id, {}) : list.updateFBFriendInfo(entry.id, {});
    }
    makeNextRow();
  });
}

void FriendRoster::fetchFacebookGroup(const std::function<void()>& onUnbound,
                                      const std::function<void(bool)>& done) const {
  client_.network.user.getAccountInfo(agent_.guard([this, onUnbound, done](const protocol::AccountInfoReply& account) {
    // An unbound account counts as an empty group: `done` still has to be called for the rows to
    // be made.
    if (!account.FB && !client_.debugcfg.facebook) {
      onUnbound();
      return done(false);
    }
    client_.services.friendList.updateFBFriendList(agent_.guard([done](const Failure& failure) { done(!failure); }));
  }));
}

// Takes one entry and puts off the next with a zero timeout, so a long list doesn't hold up a
// frame. The empty queue ends the chain, stops the spinner and settles whether the list has
// anybody.
void FriendRoster::makeNextRow() {
  if (waiting_.empty()) {
    spinning_.cancel();
    page_.hide("layer_connecting");
    return showIfEmpty();
  }
  const Entry entry = std::move(waiting_.front());
  waiting_.pop_front();
  entry.group == Group::Game ? loadGameFriend(entry.id) : loadFacebookFriend(entry.id);
  agent_.setTimeout(0, [this] { makeNextRow(); });
}

void FriendRoster::loadGameFriend(const std::string& userid) {
  // The test for the player's own id comes first, so that id never enters `listed_`. The insert
  // both checks and marks: a friend whom `append` has added while the queue was running is skipped
  // here.
  if (userid == client_.userinfo._id || !listed_.insert(userid).second) return;
  const FriendRow row(client_, list_);
  // The guard is the row's own agent, so a record that comes after the row was deleted has nothing
  // to write to and is dropped.
  client_.services.friendList.updateTrevloFriendInfo(
      userid, row.agent().guard([this, row, userid](const Failure& failure, const FriendPtr& player) {
        if (!failure) return fill(row, *player, Group::Game);
        // Without the record there is nobody to challenge, but the friend can still be deleted.
        offerButtons(row, userid, Group::Game, nullptr);
        // Edit mode may have been switched on while the record was on its way, so the row takes
        // the present mode.
        row.layout().show(FriendRow::kDelete, editing_);
      }));
}

void FriendRoster::loadFacebookFriend(const std::string& fbid) {
  FriendList& friends = client_.services.friendList;
  const FriendPtr entry = friends.isFacebookFriend(fbid);
  // An id without an entry in the Facebook list gets no row, and neither does the player.
  if (!entry || entry->userid == client_.userinfo._id) return;
  const FriendRow row(client_, list_);
  row.showFacebookMark();
  // The entry takes in the game record if there is one, and otherwise still has Facebook's name for the row.
  friends.updateFBFriendInfo(fbid, row.agent().guard([this, row, entry](const Failure&, const FriendPtr&) {
    fill(row, *entry, Group::Facebook);
  }));
}

void FriendRoster::append(const protocol::PlayerRecord& player) {
  if (!listed_.insert(player._id).second) return;
  fill(FriendRow(client_, list_), player, Group::Game);
  showIfEmpty();
}

void FriendRoster::fill(const FriendRow& row, const protocol::PlayerRecord& player, Group group) {
  row.showPlayer(player);
  if (player.facebook && player.facebook->location) {
    // Without a location, or with a country that has no flag, the row keeps the world flag.
    if (const auto flag = flags_.fileFor(player.facebook->location->name)) row.showFlag(*flag);
  }
  // Without a game record there is nobody to send a challenge to.
  offerButtons(row, player._id, group, player._id.empty() ? nullptr : &player);
}

void FriendRoster::offerButtons(const FriendRow& row, const std::string& userid, Group group,
                                const protocol::PlayerRecord* challengee) {
  // Shows CHALLENGE as well, so it must come before the button is removed for a row with nobody to
  // challenge.
  row.showFriendButtons();
  row.layout().on(FriendRow::kDelete, [this, row, userid, group] { remove(row, userid, group); });
  if (challengee == nullptr) {
    row.layout().get(FriendRow::kChallenge).remove();
  } else {
    // The record is copied into the handler, because the tap comes long after the caller's pointer
    // was good.
    row.layout().on(FriendRow::kChallenge, [this, row, player = *challengee] { challenge(row, player); });
  }
}

void FriendRoster::showIfEmpty() const { page_.show("layer_nobody", list_.rows().empty()); }

// Rows made later don't pass through here, which is why the mode is also kept in `editing_`.
void FriendRoster::setEditing(bool editing) {
  editing_ = editing;
  for (const kivo::Layout& row : list_.rows()) {
    row.show(FriendRow::kChallenge, !editing);
    row.show(FriendRow::kDelete, editing);
  }
}

void FriendRoster::setScrollable(bool scrollable) const { list_.scroll().touchNode().setEnabled(scrollable); }

void FriendRoster::challenge(const FriendRow& row, const protocol::PlayerRecord& player) const {
  client_.analytics.sendEvent("Friends", "Touch Challenge Button");
  const auto onSent = [this, row](int club) {
    client_.analytics.sendEvent("Friends", "Touch Club Icon Button", fmt::format("Club{}", club));
    row.layout().hide(FriendRow::kChallenge);
    row.layout().show(FriendRow::kSent);
  };
  // The refusal comes from the server at any later time, perhaps after the row was deleted, so it
  // is guarded by the row.
  const auto onRefused = row.agent().guard([this, row] {
    row.layout().hide(FriendRow::kSent);
    // Reads the mode at the time of the refusal: during editing CHALLENGE stays hidden, and
    // leaving edit mode brings it back.
    row.layout().show(FriendRow::kChallenge, !editing_);
  });
  challenge_(player, onSent, onRefused);
}

void FriendRoster::remove(const FriendRow& row, const std::string& userid, Group group) {
  client_.analytics.sendEvent("Friends", "Touch Delete Button");
  // Holds its own copy of the row's handle, as the server's answer comes after this call has
  // returned.
  const auto dropRow = [this, row] {
    list_.removeRow(row.layout());
    showIfEmpty();
  };
  // Facebook keeps its own list, so such a friend is back on the next visit.
  if (group == Group::Facebook) return dropRow();

  // No other button can be touched until the server has answered. After a failure the row and its
  // id both stay.
  page_.stage().lock();
  client_.services.friendList.removeTrevloFriend(userid, agent_.guard([this, userid, dropRow](const Failure& failure) {
    page_.stage().unlock();
    if (failure) return;
    // Forgotten, so that `append` can make a new row if the same player is added again.
    listed_.erase(userid);
    dropRow();
  }));
}

}  // namespace rozu
