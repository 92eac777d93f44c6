/*
 * Keeps the endless ranking, the Facebook friends and the game friends of the current account.
 * Entries are created from bare ids or names first, and `records_` supplies their game records
 * later, filling the same shared objects. A ranking is fetched once for all who wait, then sorted
 * separately for each caller's key. Work that belongs to an account runs under `accountAgent_`,
 * which `reset` replaces when the player logs out or another one logs in.
 */
#include "game/services/friend_list.h"

#include <algorithm>

#include "engine/framework/async.h"
#include "game/net/network.h"
#include "game/services/facebook/facebook.h"

namespace rozu {
namespace {

constexpr base::Seconds kRankingLifetime = 1800;
/// Stands for the player when Facebook will not say who that is. Nobody has this id, so the default face shows.
constexpr const char* kPlaceholderFacebookId = "0";
constexpr const char* kNotAFriend = "notAFriend";
constexpr const char* kAccountChanged = "accountChanged";

FriendPtr entryFor(const graph::Person& person) {
  auto entry = std::make_shared<Friend>();
  entry->fbid = person.id;
  entry->name = person.name;
  return entry;
}

// Setting `userid` also marks the entry as fetched, which is what `complete` tests.
void takeScores(Friend& entry, const protocol::PlayerRecord& record) {
  entry.userid = record._id;
  entry.score = record.weeklyScore().curscore;
  entry.lastscore = record.weeklyScore().lastscore;
}

// Takes a copy, because everyone waiting for a record is shown the same one. The scores are read
// before the move empties it, and the Facebook id and name are carried over first, since the
// assignment replaces all inherited fields. `Friend`'s own members stay as they are.
void merge(Friend& entry, protocol::PlayerRecord record) {
  takeScores(entry, record);
  if (!record.fbid) record.fbid = entry.fbid;
  if (!record.name) record.name = entry.name;
  static_cast<protocol::PlayerRecord&>(entry) = std::move(record);
}

FriendPtr find(const std::map<std::string, FriendPtr>& friends, const std::string& id) {
  const auto found = friends.find(id);
  return found == friends.end() ? nullptr : found->second;
}

}  // namespace

FriendList::FriendList(const base::Agent& parent, Network& network, Facebook& bridge, const base::WallClock& clock)
    : agent_(parent.child()),
      accountAgent_(agent_.child()),
      network_(network),
      bridge_(bridge),
      clock_(clock),
      records_(network, accountAgent_) {
  agent_.listen(network.session.onLogin, [this](const protocol::Login& login) {
    // A repeated login of the same player keeps the lists; only a different uid clears them.
    if (std::exchange(uid_, login.uid) != login.uid) reset();
  });
  agent_.listen(network.user.onLogout, [this] { reset(); });
  agent_.listen(network.session.onAbandon, [this] { reset(); });
}

void FriendList::reset() {
  // The old agent ends first. Restarting `records_` then answers the waiting record callbacks, and
  // the completion of a half-built ranking, guarded by that agent, can no longer stamp
  // `rankedAt_`. Those waiting for the ranking are answered last, when the lists are already
  // empty.
  std::exchange(accountAgent_, agent_.child()).remove();
  records_.restart(accountAgent_, kAccountChanged);
  me = {};
  installed.clear();
  invite.clear();
  facebook.clear();
  trevlo.clear();
  rankedAt_.reset();
  ranking_.answer(kAccountChanged);
}

// The ranking

void FriendList::updateRanking(int Friend::*key, OnDone done) {
  // Each caller brings its own sort, so requests for this week and last week can share one fetch;
  // the list is in the right order at the moment each is answered.
  const auto sortAndAnswer = [this, key, done = std::move(done)](const Failure& failure) {
    if (!failure) sortRanking(key);
    notify(done, failure);
  };
  // Ranked at 1000, a call at 2799 only sorts, while one at 2800 fetches again.
  if (rankedAt_ && clock_.now() - *rankedAt_ < kRankingLifetime) return sortAndAnswer(std::nullopt);
  if (ranking_.join(sortAndAnswer)) fetchRanking();
}

void FriendList::fetchRanking() {
  installed.clear();
  invite.clear();
  me.rankPoint = nullptr;
  // A failed friend list leaves `rankedAt_` untouched, so the next call fetches again instead of
  // sorting an empty ranking.
  bridge_.getFriendsList(accountAgent_.guard(
      [this](const graph::FriendsReply& reply) { reply.err ? ranking_.answer(reply.err) : fillRanking(reply.data); }));
}

void FriendList::fillRanking(const std::vector<graph::Person>& friends) {
  using kivo::async::Done;
  std::vector<kivo::async::Task> tasks;
  for (const graph::Person& person : friends) {
    if (!person.installed) {
      invite.push_back(person);
      continue;
    }
    // The entry joins `installed` while the tasks are being built, before its record is requested.
    // The task holds the shared pointer, so growth of the vector does not disturb it.
    tasks.emplace_back([this, id = person.id, entry = installed.emplace_back(entryFor(person))](const Done& done) {
      records_.fetch(FriendRecords::Key::Facebook, id,
                     [entry, done](const Failure& failure, const protocol::PlayerRecord* record) {
                       // A missing record does not fail the ranking: the friend stays listed at
                       // level 0 with scores of 0. `done` must be called on both paths, or the
                       // ranking would never finish.
                       if (failure) {
                         entry->level = 0;
                       } else {
                         merge(*entry, *record);
                       }
                       done();
                     });
    });
  }
  // The player is appended as one more entry, filled from the local `userinfo` and the Facebook
  // profile, not through `records_`.
  tasks.emplace_back([this, entry = installed.emplace_back(std::make_shared<Friend>())](const Done& done) {
    bridge_.getInfo(accountAgent_.guard([this, entry, done](const graph::PersonReply& profile) {
      fillOwnEntry(entry, profile);
      done();
    }));
  });

  kivo::async::parallel(tasks, accountAgent_.guard([this](const kivo::async::Error&) {
    rankedAt_ = clock_.now();
    ranking_.answer(std::nullopt);
  }));
}

void FriendList::fillOwnEntry(const FriendPtr& entry, const graph::PersonReply& profile) {
  const UserInfo& userinfo = network_.userinfo;
  takeScores(*entry, userinfo);
  entry->_id = userinfo._id;
  entry->level = userinfo.level;
  entry->nickname = me.nickname = userinfo.nickname;
  // Without the profile the player still goes by the name that their record holds.
  entry->name = me.name = profile.err ? userinfo.storedName() : profile.name;
  entry->fbid = me.fbid = profile.err ? kPlaceholderFacebookId : profile.id;
  me.score = profile.err ? 0 : entry->score;
  me.rankPoint = entry;
}

void FriendList::sortRanking(int Friend::*key) {
  // Equal scores keep their previous order but get different places: 50, 80, 80 becomes 80 in
  // place 1, 80 in place 2 and 50 in place 3.
  std::ranges::stable_sort(installed, std::greater{}, [key](const FriendPtr& entry) { return (*entry).*key; });
  for (int place = 1; const FriendPtr& entry : installed) entry->index = place++;
}

void FriendList::uploadScore(int score) {
  UserInfo& userinfo = network_.userinfo;
  // Only a higher score counts: with 120 on record, 120 changes nothing and 121 is taken.
  if (score <= userinfo.weeklyScore().curscore) return;
  // `front` needs an element, so a player without any challenge score gets a blank one first.
  if (userinfo.challengeScore.empty()) userinfo.challengeScore.emplace_back();
  userinfo.challengeScore.front().curscore = me.score = score;
  if (me.rankPoint) me.rankPoint->score = score;
}

// Facebook friends

void FriendList::updateFBFriendList(OnDone done) {
  facebook.clear();
  // Checks the agent by hand instead of using `guard`, so the caller still hears `kAccountChanged`
  // when the account is gone. The copy is needed because `accountAgent_` itself will by then name
  // the new account's agent.
  bridge_.getFriendsList([this, account = accountAgent_, done = std::move(done)](const graph::FriendsReply& reply) {
    if (!account.alive()) return notify(done, kAccountChanged);
    for (const graph::Person& person : reply.data) {
      if (person.installed) facebook.emplace(person.id, entryFor(person));
    }
    notify(done, reply.err);
  });
}

void FriendList::updateFBFriendInfo(const std::string& fbid, OnFriend onFriend) {
  complete(isFacebookFriend(fbid), FriendRecords::Key::Facebook, fbid, onFriend);
}

FriendPtr FriendList::isFacebookFriend(const std::string& fbid) const { return find(facebook, fbid); }

// Game friends

void FriendList::updateTrevloFriendList(OnDone done) {
  network_.friends.get_list([this, done = std::move(done)](const protocol::FriendListReply& reply) {
    for (const std::string& userid : reply.friend_) list(userid);
    notify(done, reply.err);
  });
}

void FriendList::updateTrevloFriendInfo(const std::string& userid, OnFriend onFriend) {
  complete(isTrevloFriend(userid), FriendRecords::Key::User, userid, onFriend);
}

FriendPtr FriendList::isTrevloFriend(const std::string& userid) const { return find(trevlo, userid); }

void FriendList::addTrevloFriend(const std::string& userid, OnFriend onFriend) {
  network_.friends.add(userid, [this, userid, onFriend = std::move(onFriend)](const protocol::Reply& reply) {
    if (reply.err) return notify(onFriend, reply.err, nullptr);
    // Listed before the fetch, since `updateTrevloFriendInfo` answers `kNotAFriend` for an id that
    // is not in `trevlo`.
    list(userid);
    updateTrevloFriendInfo(userid, onFriend);
  });
}

void FriendList::removeTrevloFriend(const std::string& userid, OnDone done) {
  network_.friends.remove(userid, [this, userid, done = std::move(done)](const protocol::Reply& reply) {
    // Dropped only once the server has agreed; after a failure the friend stays listed.
    if (!reply.err) trevlo.erase(userid);
    notify(done, reply.err);
  });
}

void FriendList::complete(const FriendPtr& entry, FriendRecords::Key key, const std::string& id,
                          const OnFriend& onFriend) {
  if (!entry) return notify(onFriend, kNotAFriend, nullptr);
  if (entry->userid) return notify(onFriend, std::nullopt, entry);
  // Calls that overlap before the record arrives all reach this point, and `records_` joins them
  // into one request. Holding `entry` keeps it valid even if the friend is removed meanwhile.
  records_.fetch(key, id, [entry, onFriend](const Failure& failure, const protocol::PlayerRecord* record) {
    if (failure) return notify(onFriend, failure, nullptr);
    merge(*entry, *record);
    notify(onFriend, std::nullopt, entry);
  });
}

// An id already listed keeps its entry, so refreshing the list does not discard fetched records.
void FriendList::list(const std::string& userid) { trevlo.try_emplace(userid, std::make_shared<Friend>()); }

}  // namespace rozu
