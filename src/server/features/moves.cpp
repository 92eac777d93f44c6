// The commands of a running match. The match is always the session's own, whatever `serverid` says.

#include "protocol/messages/moves.h"

#include "protocol/messages/play.h"
#include "server/features/features.h"
#include "server/world.h"

namespace server {
namespace {

protocol::Reply accepted() { return {.ok = true, .result = protocol::MoveResult::Ok}; }

template <class Move>
void serveMove(World& world) {
  world.commands.serve<protocol::MoveRequest<Move>>([&world](UserId user, const protocol::MoveRequest<Move>& move) {
    world.matches.with(user, [&](Match& match) { match.play({user, move.isAI}, move); });
    return accepted();
  });
}

protocol::HitReply shoot(World& world, UserId user, const protocol::MoveRequest<protocol::Hit>& move) {
  protocol::HitReply reply{accepted(), {}};
  world.matches.with(user, [&](Match& match) { reply.played = match.play({user, move.isAI}, move); });
  return reply;
}

protocol::Reply useChalk(World& world, UserId user, const protocol::MoveRequest<protocol::UseSkill>& move) {
  const auto takeFromStock = [&] { world.accounts.change(user, [&](Account& account) { --account.skill[move.id]; }); };
  world.matches.with(user, [&](Match& match) { match.useChalk({user, move.isAI}, move, takeFromStock); });
  return accepted();
}

}  // namespace

void installMoves(World& world) {
  serveMove<protocol::MoveSubline>(world);
  serveMove<protocol::TechBall>(world);
  serveMove<protocol::FreeBall>(world);
  serveMove<protocol::SelectBall>(world);
  serveMove<protocol::SelectHole>(world);
  serveMove<protocol::Talk>(world);

  Commands& commands = world.commands;
  // Any request shows that the connection it came on has carried what went out before it, a result included.
  commands.received.add([&world](const Caller& caller, std::string_view) { world.matches.heardFrom(caller); });
  commands.serve<protocol::MoveRequest<protocol::Hit>>(
      [&world](UserId user, const auto& move) { return shoot(world, user, move); });
  commands.serve<protocol::MoveRequest<protocol::UseSkill>>(
      [&world](UserId user, const auto& move) { return useChalk(world, user, move); });
  commands.serve<protocol::PlayGiveUp>([&world](UserId user, const auto&) {
    world.matches.with(user, [user](Match& match) { match.giveUp(user); });
    return accepted();
  });
  commands.serve<protocol::PlayReline>([&world](UserId user, const auto&) {
    // A player whose match a stop ended has lost nothing, and must not be told that they left it.
    require(!world.matches.takeReturnedStake(user), protocol::kMatchNotFound);
    // A match that has ended is settled before its result is told; until the database lets it be, the game asks
    // again.
    const bool awaitsSettling = world.matches.awaitsSettling(user);
    // A result not yet seen goes ahead of this answer, so that the game plays it instead of saying that the player
    // left.
    require(!world.matches.retellResult(user), protocol::kMatchEnded);
    require(!awaitsSettling, kNotStored);
    protocol::MatchRecord record;
    world.matches.with(user, [&](Match& match) { record = match.rejoin(user); });
    return record;
  });
}

}  // namespace server
