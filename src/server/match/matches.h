#pragma once

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <unordered_map>

#include "base/log.h"
#include "base/signal.h"
#include "server/commands/pending_reply.h"
#include "server/match/match.h"
#include "server/match/stakes.h"
#include "server/match/thinking.h"
#include "server/match/unseen_results.h"

namespace server {

struct World;

/// A player who waits for a match, with the held reply that will start it.
struct Entrant {
  UserId user = 0;
  PendingReply reply;
};

/// Every running match, from the taking of its stakes to their settling. A player is in one at most.
class Matches {
 public:
  explicit Matches(World& world);

  /// Refuses unless `club` is one that admits the player's level and whose stake the player has.
  void checkEntry(UserId user, int club) const;

  /// Frees the player for a new game: gives up their running match, if any, and fires `withdrawn`. Refuses with
  /// kNotStored while that match cannot be settled. Call it before holding a request for a match.
  void withdraw(UserId user);

  /// Withdraws both from anything else, takes the stakes, draws who breaks and answers both replies with the match.
  /// If either cannot enter after all, or the stakes cannot be written down, both replies fail instead and nothing is
  /// taken.
  void start(int club, Entrant first, Entrant second);
  /// The same against a computer. In the guided match, a newcomer's first, the player always breaks.
  void startAgainstComputer(int club, Entrant entrant, bool guided);

  /// Runs `action` on the player's match, and settles the match if that has ended it. Refuses with kNotInMatch. What
  /// `action` did stands even if the settling must wait for the database.
  void with(UserId user, const std::function<void(Match&)>& action);

  /// Whether the player's match is over but not settled yet, its settling having failed so far, as on a full disk.
  /// Tries once more first.
  bool awaitsSettling(UserId user);

  [[nodiscard]] int playersIn(int club) const;

  /// Whether a stop ended the player's last match and returned its stake, which they have not heard yet. Forgets it.
  bool takeReturnedStake(UserId user) { return stakes_.takeReturned(user); }
  /// Pushes the result of the player's last match on their present connection, unless it has gone out there already,
  /// until a request on a connection that carried it shows that it has been seen. One who lost by staying away is
  /// told so by the lack of a match. Returns whether a result is still to be seen.
  bool retellResult(UserId user) { return unseen_.tell(user); }
  /// A request has come on `caller`.
  void heardFrom(const Caller& caller) { unseen_.heardFrom(caller); }

  /// Ticks and settles each match on its own: one that fails, say because its settling cannot be written, keeps its
  /// result and is tried again at the next tick while the others go on.
  void tick();

  /// Where the computers choose their shots: at once, in the call that gives them their turn, unless told otherwise.
  /// What `thinking` answers is taken in at every tick and after every move. What the one before was asked, it still
  /// answers.
  void thinkWith(std::unique_ptr<Thinking> thinking);
  /// For tests that ask questions of their own. Its answers come to no match.
  [[nodiscard]] Thinking& thinking() { return *thinking_; }

  /// The player has lost their connection or turned to another game, so whatever is held for them should be
  /// cancelled. It also fires as a match starts: take an entrant off your own lists before calling `start`.
  base::Signal<UserId> withdrawn;
  /// (club, results), after the players have been told.
  base::Signal<int, std::span<const MatchResult>> ended;

 private:
  void open(int club, std::span<Entrant> entrants, bool guided);
  /// Never throws: should the database fail, the match stays as it ended and is tried again at the next tick.
  void settleIfOver(Match& match);
  void finish(MatchId id, int club, const std::vector<MatchResult>& results);
  void askComputer(Match& match);
  void hear(const std::vector<Thinking::Answer>& answers);
  base::RepeatedFailure& failing(MatchId id, int club);
  void recovered(MatchId id);

  World& world_;
  Stakes stakes_;
  MatchId lastId_ = 0;
  std::map<MatchId, Match> running_;
  std::unordered_map<UserId, Match*> byUser_;
  UnseenResults unseen_;
  std::unique_ptr<Thinking> thinking_ = std::make_unique<ThinkingAtOnce>();
  /// The matches that fail, until they tick or settle again.
  std::map<MatchId, base::RepeatedFailure> failures_;
};

}  // namespace server
