/*
 * Opens matches, passes moves and clock ticks to them, and settles them once they are over.
 * Entrants are checked, freed of older matches and charged before a match is made; `byUser_` then
 * points each human player at it inside `running_`, a map whose elements stay put as others come
 * and go. After a move or a tick, the computer's question goes out, whatever answers are ready are
 * taken in, and a finished match is settled. A match leaves both maps only when its settling has
 * been committed.
 */
#include "server/match/matches.h"

#include <fmt/format.h>

#include "protocol/messages/play.h"
#include "server/accounts/records.h"
#include "server/match/computer_player.h"
#include "server/world.h"

namespace server {

Matches::Matches(World& world)
    : world_(world), stakes_(world.database, world.accounts), unseen_(world.database, world.sessions, world.steady) {
  world.sessions.left.add([this](UserId user) {
    if (const auto found = byUser_.find(user); found != byUser_.end()) found->second->markAway(user);
    withdrawn(user);
  });
  world.sessions.arrived.add([this](UserId user) { unseen_.tell(user); });
}

void Matches::checkEntry(UserId user, int club) const {
  require(protocol::isClub(club), kBadArguments);
  const Account account = world_.accounts.get(user);
  require(world_.configs.club.admits(club, static_cast<int>(account.level)), kLevelTooLow);
  require(account.gold >= world_.configs.club.at(club).wager, kCannotAfford);
}

void Matches::withdraw(UserId user) {
  if (byUser_.contains(user)) {
    // `with` also settles the match that this gives up, which clears the player's entry in
    // `byUser_` if the database takes it.
    with(user, [user](Match& match) {
      match.giveUp(user);
      match.markAway(user);  // Their client has left that table, and must not hear of it at the next.
    });
  }
  withdrawn(user);
  // The match that they left must be settled before they stake on another.
  require(!byUser_.contains(user), kNotStored);
}

void Matches::start(int club, Entrant first, Entrant second) {
  std::array entrants = {std::move(first), std::move(second)};
  open(club, entrants, false);
}

void Matches::startAgainstComputer(int club, Entrant entrant, bool guided) { open(club, {&entrant, 1}, guided); }

void Matches::open(int club, std::span<Entrant> entrants, bool guided) {
  std::vector<UserId> users;
  std::array<Player, 2> players;
  try {
    for (const Entrant& entrant : entrants) {
      // Two entrants at most come here, so comparing with the first is enough to keep a player
      // from meeting themselves.
      require(users.empty() || users.front() != entrant.user, kBadArguments);
      checkEntry(users.emplace_back(entrant.user), club);
    }
    // Withdrawn only after every entrant has passed the checks, so that an opponent who cannot
    // enter costs nobody a running match.
    for (const UserId user : users) withdraw(user);
    world_.database.transact([&] {
      stakes_.take(users, world_.configs.club.at(club));
      for (const UserId user : users) unseen_.forget(user);
      for (std::size_t seat = 0; seat < users.size(); ++seat) {
        players.at(seat) = {users[seat], world_.accounts.record(users[seat])};
      }
    });
  } catch (const Refusal& refusal) {
    for (Entrant& entrant : entrants) entrant.reply.fail(refusal.err);
    return;
  } catch (const DatabaseError& error) {
    base::warn("[match] the stakes of a match in club {} cannot be taken: {}", club, error.what());
    for (Entrant& entrant : entrants) entrant.reply.fail(kNotStored);
    return;
  }

  // Must come before the shuffle: until then the human is in seat 0, whose level the computer is
  // made from.
  if (!players[1].user)
    players[1].record = computerPlayer(world_.configs, club, players[0].record.level, world_.random);
  // Seat 0 breaks. Left unshuffled, a guided match gives the break to the human.
  if (!guided) world_.random.shuffle(players);

  const MatchId id = ++lastId_;
  Match& match =
      running_
          .try_emplace(id, id, club, std::move(players), world_.sessions, world_.steady, world_.random.next(), guided)
          .first->second;
  // The shuffle may have parted the order of entrants from that of seats, so everything here goes
  // by user id.
  for (Entrant& entrant : entrants) {
    byUser_[entrant.user] = &match;
    // A player who went offline before this had no entry in `byUser_`, so the handler for leaving
    // could not mark them.
    if (!world_.sessions.isOnline(entrant.user)) match.markAway(entrant.user);
    entrant.reply.send(protocol::success(match.recordFor(entrant.user)));
  }
  // Asked after the replies, so that a computer that breaks cannot shoot before the player has
  // been sent the match.
  askComputer(match);
  hear(thinking_->answers());
}

void Matches::with(UserId user, const std::function<void(Match&)>& action) {
  const auto found = byUser_.find(user);
  require(found != byUser_.end(), protocol::kNotInMatch);
  Match& match = *found->second;
  action(match);
  askComputer(match);
  hear(thinking_->answers());
  // Comes last because it may destroy `match`.
  settleIfOver(match);
}

bool Matches::awaitsSettling(UserId user) {
  const auto found = byUser_.find(user);
  if (found == byUser_.end() || !found->second->isOver()) return false;
  settleIfOver(*found->second);
  // Looked up again, as a settling that worked has removed the entry.
  return byUser_.contains(user);
}

// Counts people, not matches: two humans at one table make 2, a human against the computer makes
// 1.
int Matches::playersIn(int club) const {
  return static_cast<int>(
      std::ranges::count_if(byUser_, [&](const auto& seat) { return seat.second->club() == club; }));
}

void Matches::tick() {
  for (auto next = running_.begin(); next != running_.end();) {
    // Steps on before the work, because settling may erase this match and with it the iterator to
    // it.
    Match& match = (next++)->second;
    try {
      match.tick();
      askComputer(match);
    } catch (const std::exception& error) {
      failing(match.id(), match.club()).failed(error.what());
      continue;
    }
    if (match.isOver()) {
      // A finished match is not reported as recovered here: its tick may pass while its settling
      // still fails. `finish` does that.
      settleIfOver(match);
    } else {
      recovered(match.id());
    }
  }
  hear(thinking_->answers());
}

void Matches::thinkWith(std::unique_ptr<Thinking> thinking) {
  // The new one is in place before the old one's answers are heard, so questions asked from here
  // on go to it.
  const std::unique_ptr<Thinking> before = std::exchange(thinking_, std::move(thinking));
  hear(before->allAnswers());
}

void Matches::askComputer(Match& match) {
  if (std::optional<Match::Question> question = match.takeQuestion()) {
    thinking_->ask(match.id(), question->turn, std::move(question->question));
  }
}

void Matches::hear(const std::vector<Thinking::Answer>& answers) {
  for (const Thinking::Answer& answer : answers) {
    const auto found = running_.find(answer.match);
    // The match may have ended while the computer thought. Ids are not used twice, so a late
    // answer cannot reach another match.
    if (found == running_.end()) continue;
    try {
      found->second.hear(answer.turn, answer.shot);
    } catch (const std::exception& error) {
      failing(answer.match, found->second.club()).failed(error.what());
    }
  }
}

void Matches::settleIfOver(Match& match) {
  if (!match.isOver()) return;
  // Copied out, since `finish` destroys the match while these are still needed.
  const MatchId id = match.id();
  const int club = match.club();
  const std::vector<MatchResult> results = match.results();
  const std::int64_t msgid = match.nextMsgid();
  try {
    // Payment and kept results are written together or not at all. A player who withdraws and so
    // loses is marked away and forfeited, and gets no kept result.
    world_.database.transact([&] {
      stakes_.settle(results, world_.configs.club.at(club));
      for (const MatchResult& result : results) {
        // One who lost by staying away is told so by the lack of a match.
        if (result.present || result.won || !result.forfeited) unseen_.keep(result.user, result.won, msgid);
      }
      // Waiting for the commit keeps the match, with its result, in `running_` if the writing
      // fails, for the next tick to try again.
      world_.database.afterCommit([this, id, club, results] { finish(id, club, results); });
    });
  } catch (const std::exception& error) {
    // Once the match is gone from `running_` its stakes are paid, so a later error is only logged
    // and nothing is retried.
    if (running_.contains(id)) {
      failing(id, club).failed(fmt::format("settling: {}", error.what()));
    } else {
      base::warn("[match] after settling match {} of club {}: {}", id, club, error.what());  // What followed failed.
    }
  }
}

void Matches::finish(MatchId id, int club, const std::vector<MatchResult>& results) {
  for (const MatchResult& result : results) byUser_.erase(result.user);
  running_.erase(id);
  recovered(id);
  // Fired last, so that listeners find the players already free.
  ended(club, results);
}

base::RepeatedFailure& Matches::failing(MatchId id, int club) {
  // A match that fails again gets its existing entry, so its failures are counted together until
  // `recovered` removes it.
  return failures_.try_emplace(id, world_.steady, fmt::format("[match] match {} of club {}", id, club)).first->second;
}

void Matches::recovered(MatchId id) {
  const auto found = failures_.find(id);
  if (found == failures_.end()) return;
  found->second.succeeded();
  failures_.erase(found);
}

}  // namespace server
