// A match against a chosen player, in two rounds: the friend is asked, and while that acceptance is held the
// challenger is called to the table.

#include <list>

#include "protocol/messages/friends.h"
#include "server/features/features.h"
#include "server/world.h"

namespace server {
namespace {

/// For each round. A banner that is seen declines by itself in half this time, so what expires here was never seen.
constexpr Time kSecondsToAnswer = 60;

class Challenges {
 public:
  explicit Challenges(World& world) : world_(world) {}

  void issue(UserId challenger, UserId invited, int club) {
    require(invited != challenger, kBadArguments);
    world_.matches.checkEntry(challenger, club);
    if (find(challenger, invited, club) != open_.end()) return;  // One banner is enough.
    open_.push_back({.id = std::to_string(++lastId_), .challenger = challenger, .invited = invited, .club = club});
    beginRound(std::prev(open_.end()));
    // It stays open for a friend who is offline, and may yet come by way of a notification.
    world_.sessions.push(invited, protocol::FriendGameApply{std::to_string(challenger), club});
  }

  void accept(UserId invited, UserId challenger, int club, PendingReply& reply) {
    const auto challenge = find(challenger, invited, club);
    require(challenge != open_.end() && !challenge->acceptance && world_.sessions.isOnline(challenger), kNotDue);
    beginRound(challenge);
    world_.matches.withdraw(invited);
    challenge->acceptance = std::move(reply);
    world_.sessions.push(challenger, protocol::FriendGameApply2{
                                         .userid = std::to_string(invited), .gameid = challenge->id, .clubId = club});
  }

  void reject(UserId invited, UserId challenger, int club) {
    const auto challenge = find(challenger, invited, club);
    if (challenge != open_.end() && !challenge->acceptance) decline(challenge);
  }

  void confirm(UserId challenger, std::string_view id, PendingReply& reply) {
    const auto found = findAccepted(challenger, id);
    require(found != open_.end(), kNotDue);
    Challenge challenge = take(found);
    world_.matches.start(challenge.club, {challenge.invited, std::move(*challenge.acceptance)},
                         {challenger, std::move(reply)});
  }

  void backOut(UserId challenger, std::string_view id) {
    if (const auto challenge = findAccepted(challenger, id); challenge != open_.end()) decline(challenge);
  }

  /// Drops the acceptance that is held for the player, and returns whose challenge it was.
  std::optional<UserId> withdrawAcceptance(UserId invited) {
    const auto found =
        std::ranges::find_if(open_, [&](const Challenge& each) { return each.invited == invited && each.acceptance; });
    if (found == open_.end()) return std::nullopt;
    Challenge challenge = take(found);
    challenge.acceptance->fail(protocol::kApplyCancelled);
    return challenge.challenger;
  }

  void expire() {
    for (auto next = open_.begin(); next != open_.end();) {
      const auto challenge = next++;
      if (world_.clock.now() >= challenge->deadline) decline(challenge);
    }
  }

 private:
  struct Challenge {
    std::string id;
    UserId challenger = 0;
    UserId invited = 0;
    int club = 0;
    Time deadline = 0;
    /// Held during the second round.
    std::optional<PendingReply> acceptance = {};
  };
  using Place = std::list<Challenge>::iterator;

  Place find(UserId challenger, UserId invited, int club) {
    return std::ranges::find_if(open_, [&](const Challenge& each) {
      return each.challenger == challenger && each.invited == invited && each.club == club;
    });
  }

  Place findAccepted(UserId challenger, std::string_view id) {
    return std::ranges::find_if(open_, [&](const Challenge& each) {
      return each.id == id && each.challenger == challenger && each.acceptance;
    });
  }

  Challenge take(Place place) {
    Challenge challenge = std::move(*place);
    open_.erase(place);
    return challenge;
  }

  /// Nobody is called away from a match for one that could not start.
  void beginRound(Place challenge) {
    try {
      world_.matches.checkEntry(challenge->invited, challenge->club);
      world_.matches.checkEntry(challenge->challenger, challenge->club);
    } catch (const Refusal&) {
      decline(challenge);
      throw;
    }
    challenge->deadline = world_.clock.now() + kSecondsToAnswer;
  }

  /// Ends the challenge and tells the one who is waiting.
  void decline(Place place) {
    Challenge challenge = take(place);
    if (challenge.acceptance) {
      challenge.acceptance->fail(kNotDue);
    } else {
      world_.sessions.push(challenge.challenger, protocol::FriendGameRejected{});
    }
  }

  World& world_;
  std::list<Challenge> open_;
  std::int64_t lastId_ = 0;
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
