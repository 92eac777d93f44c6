// A match against a chosen player, in two rounds: the friend is asked, and while that acceptance is held the
// challenger is called to the table.

#include <charconv>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>

#include "protocol/messages/friends.h"
#include "server/features/features.h"
#include "server/world.h"

namespace server {
namespace {

/// For each round. A banner that is seen declines by itself in half this time, so what expires here was never seen.
constexpr Time kSecondsToAnswer = 60;

/// Open at once from one challenger. The friends screen sends one a tap, so an honest player never comes near it.
constexpr int kMostOpenPerChallenger = 8;
/// Open at once to one player, whose banners come one after another: a crowd of challengers cannot bury them.
constexpr int kMostOpenPerInvited = 4;

/// The friends screen offers a challenge to the player's game friends and Facebook friends, and to a player found by
/// a search once added. A Facebook profile binds only from the sandbox's directory, in which every profile is friends
/// with all the others.
bool areFriends(const Account& challenger, const Account& invited) {
  return challenger.friends.contains(invited.id) || invited.friends.contains(challenger.id) ||
         (!challenger.facebookId.empty() && !invited.facebookId.empty());
}

class Challenges {
 public:
  explicit Challenges(World& world) : world_(world) {}

  void issue(UserId challenger, UserId invited, int club) {
    require(invited != challenger, kBadArguments);
    if (byParties_.contains({challenger, invited, club})) return;  // One banner is enough.
    require(countOf(perChallenger_, challenger) < kMostOpenPerChallenger &&
                countOf(perInvited_, invited) < kMostOpenPerInvited,
            kNotDue);
    const auto invitedAccount = world_.accounts.find(invited);
    require(invitedAccount && areFriends(world_.accounts.get(challenger), *invitedAccount), kNotDue);
    // A friend who cannot enter the club is not asked at all, and the reply says why.
    checkEntries({.challenger = challenger, .invited = invited, .club = club});
    const Id id = ++lastId_;
    open_.emplace(id, Challenge{.challenger = challenger, .invited = invited, .club = club});
    byParties_.emplace(Parties{challenger, invited, club}, id);
    ++perChallenger_[challenger];
    ++perInvited_[invited];
    schedule(open_.at(id), id);
    // It stays open for a friend who is offline, and may yet come by way of a notification.
    world_.sessions.push(invited, protocol::FriendGameApply{std::to_string(challenger), club});
  }

  void accept(UserId invited, UserId challenger, int club, PendingReply& reply) {
    const auto found = byParties_.find({challenger, invited, club});
    require(found != byParties_.end() && !open_.at(found->second).acceptance && world_.sessions.isOnline(challenger),
            kNotDue);
    const Id id = found->second;
    beginRound(id);
    world_.matches.withdraw(invited);
    open_.at(id).acceptance = std::move(reply);
    heldFor_[invited] = id;
    world_.sessions.push(
        challenger,
        protocol::FriendGameApply2{.userid = std::to_string(invited), .gameid = std::to_string(id), .clubId = club});
  }

  void reject(UserId invited, UserId challenger, int club) {
    const auto found = byParties_.find({challenger, invited, club});
    if (found != byParties_.end() && !open_.at(found->second).acceptance) decline(found->second);
  }

  void confirm(UserId challenger, std::string_view id, PendingReply& reply) {
    const auto found = findAccepted(challenger, id);
    require(found.has_value(), kNotDue);
    Challenge challenge = take(*found);
    world_.matches.start(challenge.club, {challenge.invited, std::move(*challenge.acceptance)},
                         {challenger, std::move(reply)});
  }

  void backOut(UserId challenger, std::string_view id) {
    if (const auto found = findAccepted(challenger, id)) decline(*found);
  }

  /// Drops the acceptance that is held for the player, and returns whose challenge it was.
  std::optional<UserId> withdrawAcceptance(UserId invited) {
    const auto found = heldFor_.find(invited);
    if (found == heldFor_.end()) return std::nullopt;
    Challenge challenge = take(found->second);
    challenge.acceptance->fail(protocol::kApplyCancelled);
    return challenge.challenger;
  }

  void expire() {
    const Time now = world_.steady.elapsed();
    while (!deadlines_.empty() && deadlines_.begin()->first <= now) decline(deadlines_.begin()->second);
  }

 private:
  using Id = std::int64_t;
  using Parties = std::tuple<UserId, UserId, int>;

  struct Challenge {
    UserId challenger = 0;
    UserId invited = 0;
    int club = 0;
    Time deadline = 0;
    /// Held during the second round.
    std::optional<PendingReply> acceptance = {};
  };

  static int countOf(const std::unordered_map<UserId, int>& counts, UserId user) {
    const auto found = counts.find(user);
    return found == counts.end() ? 0 : found->second;
  }

  std::optional<Id> findAccepted(UserId challenger, std::string_view text) const {
    Id id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    const auto found = open_.find(id);
    if (found == open_.end() || found->second.challenger != challenger || !found->second.acceptance)
      return std::nullopt;
    return id;
  }

  Challenge take(Id id) {
    auto node = open_.extract(id);
    Challenge& challenge = node.mapped();
    byParties_.erase({challenge.challenger, challenge.invited, challenge.club});
    deadlines_.erase({challenge.deadline, id});
    if (--perChallenger_[challenge.challenger] == 0) perChallenger_.erase(challenge.challenger);
    if (--perInvited_[challenge.invited] == 0) perInvited_.erase(challenge.invited);
    if (challenge.acceptance) heldFor_.erase(challenge.invited);
    return std::move(challenge);
  }

  void checkEntries(const Challenge& challenge) const {
    world_.matches.checkEntry(challenge.invited, challenge.club);
    world_.matches.checkEntry(challenge.challenger, challenge.club);
  }

  /// Nobody is called away from a match for one that could not start.
  void beginRound(Id id) {
    Challenge& challenge = open_.at(id);
    try {
      checkEntries(challenge);
    } catch (const Refusal&) {
      decline(id);
      throw;
    }
    schedule(challenge, id);
  }

  void schedule(Challenge& challenge, Id id) {
    deadlines_.erase({challenge.deadline, id});
    challenge.deadline = world_.steady.elapsed() + kSecondsToAnswer;
    deadlines_.emplace(challenge.deadline, id);
  }

  /// Ends the challenge and tells the one who is waiting.
  void decline(Id id) {
    Challenge challenge = take(id);
    if (challenge.acceptance) {
      challenge.acceptance->fail(kNotDue);
    } else {
      world_.sessions.push(challenge.challenger, protocol::FriendGameRejected{});
    }
  }

  World& world_;
  std::map<Id, Challenge> open_;
  std::map<Parties, Id> byParties_;
  std::set<std::pair<Time, Id>> deadlines_;
  std::unordered_map<UserId, int> perChallenger_;
  std::unordered_map<UserId, int> perInvited_;
  /// The challenge whose acceptance is held for the invited player: one at most, since accepting withdraws them.
  std::unordered_map<UserId, Id> heldFor_;
  Id lastId_ = 0;
};

}  // namespace

void installFriendChallenge(World& world) {
  auto& challenges = world.make<Challenges>(world);
  world.ticked.add([&] { challenges.expire(); });
  world.matches.withdrawn.add([&](UserId user) { challenges.withdrawAcceptance(user); });

  Commands& commands = world.commands;
  commands.serve<protocol::PlayApplyWithFriend>(
      [&](UserId user, const auto& request) { challenges.issue(user, parseUserId(request.userid), request.clubId); });
  commands.hold<protocol::PlayAcceptFriendGame>([&](UserId user, const auto& request, PendingReply& reply) {
    challenges.accept(user, parseUserId(request.userid), request.clubId, reply);
  });
  commands.serve<protocol::PlayRejectFriendGame>(
      [&](UserId user, const auto& request) { challenges.reject(user, parseUserId(request.userid), request.clubId); });
  commands.hold<protocol::PlayAcceptFriendGame2>(
      [&](UserId user, const auto& request, PendingReply& reply) { challenges.confirm(user, request.gameid, reply); });
  commands.serve<protocol::PlayRejectFriendGame2>(
      [&](UserId user, const auto& request) { challenges.backOut(user, request.gameid); });
  commands.serve<protocol::PlayCancelFriendGame>([&](UserId user, const auto&) {
    const auto challenger = challenges.withdrawAcceptance(user);
    if (challenger) world.sessions.push(*challenger, protocol::FriendGameRejected{});
  });
}

}  // namespace server
