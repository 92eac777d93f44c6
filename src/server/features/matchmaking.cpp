// Finding an opponent in a club.

#include "protocol/messages/play.h"
#include "server/features/features.h"
#include "server/world.h"

namespace server {
namespace {

/// How long a player waits for another before a computer steps in.
constexpr Time kSecondsAlone = 4;

/// An account's first club match is the guided one against the tutor. That goes by our own count of the matches that
/// it has played, whatever its client says of the guide.
bool isNewcomer(const Account& account) { return account.total == 0 && account.guide.of(kFirstMatchStep) == 0; }

class Matchmaker {
 public:
  explicit Matchmaker(World& world) : world_(world) {}

  void apply(UserId user, const protocol::PlayApply& request, PendingReply& reply) {
    const int club = request.id;
    world_.matches.checkEntry(user, club);
    world_.matches.withdraw(user);
    Entrant entrant{user, std::move(reply)};
    if (request.withRaduzu && isNewcomer(world_.accounts.get(user))) {
      world_.matches.startAgainstComputer(club, std::move(entrant), true);
    } else if (waiting_.contains(club)) {
      world_.matches.start(club, takeWaiting(club), std::move(entrant));
    } else {
      waiting_.emplace(club, Waiting{std::move(entrant), world_.steady.elapsed()});
    }
  }

  void cancel(UserId user) {
    const auto club = findClub([user](const Waiting& waiting) { return waiting.entrant.user == user; });
    if (club) takeWaiting(*club).reply.fail(protocol::kApplyCancelled);
  }

  void bringInComputers() {
    const auto isTired = [now = world_.steady.elapsed()](const Waiting& waiting) {
      return now - waiting.since >= kSecondsAlone;
    };
    while (const auto club = findClub(isTired)) world_.matches.startAgainstComputer(*club, takeWaiting(*club), false);
  }

  [[nodiscard]] protocol::OnlineCounts onlineCounts() const {
    constexpr int kHousePlayer = 1;  // The computer, who is always in.
    protocol::OnlineCounts counts;
    for (int club = 1; club <= protocol::kClubCount; ++club) {
      counts.data.push_back(kHousePlayer + world_.matches.playersIn(club) + (waiting_.contains(club) ? 1 : 0));
    }
    return counts;
  }

 private:
  struct Waiting {
    Entrant entrant;
    Time since = 0;
  };

  [[nodiscard]] std::optional<int> findClub(const std::function<bool(const Waiting&)>& test) const {
    for (const auto& [club, waiting] : waiting_) {
      if (test(waiting)) return club;
    }
    return std::nullopt;
  }

  Entrant takeWaiting(int club) { return std::move(waiting_.extract(club).mapped().entrant); }

  World& world_;
  /// By club. There is never a second, since those two would be playing.
  std::map<int, Waiting> waiting_;
};

}  // namespace

void installMatchmaking(World& world) {
  auto& matchmaker = world.make<Matchmaker>(world);
  world.ticked.add([&] { matchmaker.bringInComputers(); });
  world.matches.withdrawn.add([&](UserId user) { matchmaker.cancel(user); });

  Commands& commands = world.commands;
  commands.hold<protocol::PlayApply>(
      [&](UserId user, const auto& request, PendingReply& reply) { matchmaker.apply(user, request, reply); },
      Cost{kMatchEntryTurns});
  commands.serve<protocol::PlayCancelApply>([&](UserId user, const auto&) { matchmaker.cancel(user); });
  commands.serve<protocol::PlayGetClubOnlineCount>([&](UserId, const auto&) { return matchmaker.onlineCounts(); });
}

}  // namespace server
