#include "server/match/computer_player.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

namespace server {
namespace {

constexpr std::array kNames = {"Alex",  "Billie", "Charlie", "Dakota", "Eden",   "Frankie", "Gale",   "Harper",
                               "Indy",  "Jules",  "Kai",     "Lou",    "Marley", "Noor",    "Oakley", "Pat",
                               "Quinn", "Robin",  "Sasha",   "Toni",   "Val",    "Wren",    "Yuki",   "Ziggy"};

protocol::PlayStatistics career(int level, base::Random& random) {
  protocol::PlayStatistics info;
  info.total = level * random.between(2, 5);
  info.win = info.total * random.between(40, 60) / 100;
  info.win_con = random.between(0, std::min(info.win, 3));
  info.perfect = info.win / 12;
  info.inhole = info.total * 6 + info.win;
  return info;
}

/// After `wait`, the cue turns to `error` radians off the true aim.
struct Try {
  Time wait = 0;
  double error = 0;
};

struct Script {
  std::span<const Try> tries;
  /// From the last try to the shot.
  Time pause = 0;
};

constexpr std::array<Try, 1> kSure{{{3, 0}}};
constexpr std::array<Try, 3> kCareful{{{3, 0.03}, {1, -0.02}, {1, 0}}};
constexpr std::array<Try, 4> kFussy{{{1, 0.05}, {2, -0.03}, {0.2, 0.01}, {1, 0}}};
constexpr std::array<Try, 3> kSweeping{{{2, 0.3}, {0.5, 0.03}, {1, 0}}};
constexpr std::array<Script, 4> AIOperates{{{kSure, 3}, {kCareful, 4}, {kFussy, 4.5}, {kSweeping, 4}}};

/// `aim` turned by `radians`, as the cue shows it: a rotation in [0, 2 pi) is clockwise on screen, so y points down.
protocol::MoveSubline turned(physics::Direction aim, double radians) {
  constexpr double kFullTurn = 2 * std::numbers::pi;
  double rotation = std::atan2(-static_cast<double>(aim.y), aim.x) + radians;
  rotation -= kFullTurn * std::floor(rotation / kFullTurn);
  const physics::Direction to = physics::toDirection(std::cos(rotation), -std::sin(rotation));
  return {to.x, to.y};
}

std::vector<int> targetsOf(const Situation& situation) {
  std::vector<int> targets;
  for (int ball = 1; ball < physics::kBallCount; ++ball) {
    if (situation.isTarget(ball)) targets.push_back(ball);
  }
  return targets;
}

}  // namespace

protocol::PlayerRecord computerPlayer(const protocol::Configs& configs, int club, int level, base::Random& random) {
  const protocol::Club& rules = configs.club.at(club);
  protocol::PlayerRecord record;
  record.isAI = true;
  record.nickname = random.pick(kNames);
  record.level = std::min(std::max({level + random.between(-1, 2), rules.acceptlevel, 1}), protocol::kMaxLevel);
  record.gold = rules.wager * random.between(3, 20);
  record.info = career(record.level, random);

  // Avatar 0 is a Facebook picture, and the special cues are gifts.
  record.current_icon = std::max(random.pick(configs.shop.icon).id.number(), 1);
  const int cue = random.pick(configs.shop.cue).id.number();
  record.current_cue = cue < protocol::kRaduzuCue ? cue : protocol::kStarterCue;
  return record;
}

std::vector<ComputerMove> computerTurn(const MatchTable& table, const Situation& situation, base::Random& random) {
  const physics::Stroke proposal = table.proposeShot(targetsOf(situation));
  const Script& script = random.pick(AIOperates);

  std::vector<ComputerMove> moves;
  Time after = 0;
  for (const Try& attempt : script.tries) {
    after += attempt.wait;
    moves.push_back({after, turned({proposal.rx, proposal.ry}, attempt.error)});
  }
  // The fraction stays: both tables and the referee drop it alike.
  const protocol::Hit shot{static_cast<double>(proposal.vigor) * physics::AIHitVigor,
                           proposal.rx,
                           proposal.ry,
                           proposal.tx,
                           proposal.ty,
                           table.cueBall().x,
                           table.cueBall().y};
  moves.push_back({after + script.pause, shot});
  return moves;
}

}  // namespace server
