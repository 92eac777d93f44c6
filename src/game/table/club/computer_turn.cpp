/*
 * Picks a script of aiming attempts at random and schedules all of it up front on the agent. The
 * requests are held by reference, so they must outlive those timers.
 */
#include "game/table/club/computer_turn.h"

#include <array>
#include <span>

#include "base/random.h"
#include "game/net/requests/play.h"
#include "game/table/aiming/aim.h"

namespace rozu {
namespace {

/// After `wait`, the cue turns to `error` radians off the true aim.
struct Try {
  base::Seconds wait = 0;
  double error = 0;
};

struct Script {
  std::span<const Try> tries;
  /// From the last try to the shot.
  base::Seconds pause = 0;
};

constexpr std::array<Try, 1> kSure{{{3, 0}}};
constexpr std::array<Try, 3> kCareful{{{3, 0.03}, {1, -0.02}, {1, 0}}};
constexpr std::array<Try, 4> kFussy{{{1, 0.05}, {2, -0.03}, {0.2, 0.01}, {1, 0}}};
constexpr std::array<Try, 3> kSweeping{{{2, 0.3}, {0.5, 0.03}, {1, 0}}};
// Every script ends on an error of 0, so the cue rests on the true aim before the shot.
constexpr std::array<Script, 4> AIOperates{{{kSure, 3}, {kCareful, 4}, {kFussy, 4.5}, {kSweeping, 4}}};

}  // namespace

void playComputerTurn(const base::Agent& agent, PlayRequests& requests, base::Random& random, protocol::Hit proposal,
                      OnReply<> onShotAnswered) {
  constexpr auto kComputer = PlayRequests::Mover::Computer;
  const Script& script = random.pick(AIOperates);

  base::Seconds time = 0;
  for (const Try& attempt : script.tries) {
    Aim aim;
    aim.pointAt(rotationOf({proposal.rx, proposal.ry}) + attempt.error);
    // Timers count from now, so the waits are summed: `kCareful` turns at 3, 4 and 5 s and shoots
    // at 9 s.
    time += attempt.wait;
    agent.setTimeout(time, [&requests, to = aim.direction()] { requests.move_subline({to.x, to.y}, {}, kComputer); });
  }

  // Only the force changes; the direction sent is the one that was aimed at.
  proposal.vigor *= physics::AIHitVigor;
  agent.setTimeout(time + script.pause, [&requests, proposal, answered = agent.guard(std::move(onShotAnswered))] {
    requests.hit(proposal, answered, kComputer);
  });
}

}  // namespace rozu
