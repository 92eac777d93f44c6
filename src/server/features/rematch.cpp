// Playing the same opponent again. A computer never does.

#include "protocol/messages/play.h"
#include "server/features/features.h"
#include "server/world.h"

namespace server {
namespace {

/// How long a request waits for the other player to make up their mind.
constexpr Time kSecondsToAnswer = 45;

class Rematches {
 public:
  explicit Rematches(World& world) : world_(world) {}

  void offer(int club, std::span<const MatchResult> results) {
    if (results.size() != 2) return;
    offers_[results[0].user] = {.opponent = results[1].user, .club = club};
    offers_[results[1].user] = {.opponent = results[0].user, .club = club};
    for (const MatchResult& result : results) {
      if (!result.present) cancel(result.user);
    }
  }

  void accept(UserId user, PendingReply& reply) {
    require(offers_.contains(user), protocol::kApplyCancelled);
    const Offer offer = offers_[user];
    require(!waiting_.contains(user), kNotDue);
    try {
      world_.matches.checkEntry(user, offer.club);
    } catch (const Refusal&) {
      cancel(user);  // The client goes back to the lobby without another word.
      throw;
    }

    if (auto opponent = waiting_.extract(offer.opponent)) {
      offers_.erase(user);
      offers_.erase(offer.opponent);
      world_.matches.start(offer.club, {offer.opponent, std::move(opponent.mapped().reply)}, {user, std::move(reply)});
    } else {
      waiting_[user] = {.reply = std::move(reply), .deadline = world_.steady.elapsed() + kSecondsToAnswer};
      world_.sessions.push(offer.opponent, protocol::OtherReplay{});
    }
  }

  /// Ends the offer for both.
  void cancel(UserId user) {
    const auto offer = offers_.extract(user);
    if (!offer) return;
    const UserId opponent = offer.mapped().opponent;
    offers_.erase(opponent);
    release(user);
    // A failed request already tells the client that the opponent has left.
    if (!release(opponent)) world_.sessions.push(opponent, protocol::CancelReplay{});
  }

  void expire() {
    std::vector<UserId> tired;
    for (const auto& [user, waiting] : waiting_) {
      if (world_.steady.elapsed() >= waiting.deadline) tired.push_back(user);
    }
    for (const UserId user : tired) cancel(user);
  }

 private:
  struct Offer {
    UserId opponent = 0;
    int club = 0;
  };
  struct Waiting {
    PendingReply reply;
    Time deadline = 0;
  };

  /// Fails the player's held request; false if there is none.
  bool release(UserId user) {
    auto waiting = waiting_.extract(user);
    if (waiting) waiting.mapped().reply.fail(protocol::kApplyCancelled);
    return !waiting.empty();
  }

  World& world_;
  /// One for each of the two players of a match that has ended, until either moves on.
  std::map<UserId, Offer> offers_;
  std::map<UserId, Waiting> waiting_;
};

}  // namespace

void installRematch(World& world) {
  auto& rematches = world.make<Rematches>(world);
  world.ticked.add([&] { rematches.expire(); });
  world.matches.ended.add([&](int club, std::span<const MatchResult> results) { rematches.offer(club, results); });
  world.matches.withdrawn.add([&](UserId user) { rematches.cancel(user); });

  world.commands.hold<protocol::PlayReapply>(
      [&](UserId user, const auto&, PendingReply& reply) { rematches.accept(user, reply); });
  world.commands.serve<protocol::PlayCancel>([&](UserId user, const auto&) { rematches.cancel(user); });
}

}  // namespace server
