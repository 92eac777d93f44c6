#include "server/match/computer_player.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

#include "physics/geometry.h"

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

constexpr std::array<Try, 1> kSure{{{3, 0}}};
constexpr std::array<Try, 3> kCareful{{{3, 0.03}, {1, -0.02}, {1, 0}}};
constexpr std::array<Try, 4> kFussy{{{1, 0.05}, {2, -0.03}, {0.2, 0.01}, {1, 0}}};
constexpr std::array<Try, 3> kSweeping{{{2, 0.3}, {0.5, 0.03}, {1, 0}}};

/// The break's spots and aims are drawn in sixteenths of a pixel.
constexpr int kSubpixels = 16;
/// How far off the head ball's centre a break may aim, sideways, in pixels.
constexpr double kBreakAimError = 0.5;

/// `aim` turned by `radians`, as the cue shows it: a rotation in [0, 2 pi) is clockwise on screen, so y points down.
protocol::MoveSubline turned(physics::Direction aim, double radians) {
  constexpr double kFullTurn = 2 * std::numbers::pi;
  double rotation = std::atan2(-static_cast<double>(aim.y), aim.x) + radians;
  rotation -= kFullTurn * std::floor(rotation / kFullTurn);
  const physics::Direction to = physics::toDirection(std::cos(rotation), -std::sin(rotation));
  return {to.x, to.y};
}

/// A whole number of sixteenths of a pixel from `low` to `high`.
double drawPixels(base::Random& random, double low, double high) {
  return static_cast<double>(random.between(static_cast<int>(low * kSubpixels), static_cast<int>(high * kSubpixels))) /
         kSubpixels;
}

}  // namespace

struct ComputerScript {
  std::span<const Try> tries;
  /// From the last try to the shot.
  Time pause = 0;
};

namespace {

constexpr std::array<ComputerScript, 4> AIOperates{{{kSure, 3}, {kCareful, 4}, {kFussy, 4.5}, {kSweeping, 4}}};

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

ComputerQuestion::ComputerQuestion(const MatchTable& table, const Situation& situation, bool ballInHand)
    : table(table), ballInHand(ballInHand), isBreak(situation.isBreak) {
  for (int ball = 1; ball < physics::kBallCount; ++ball) {
    if (situation.isTarget(ball)) targets.push_back(ball);
  }
}

protocol::Hit decide(const ComputerQuestion& question) {
  const MatchTable& table = question.table;
  const physics::Placement choice = question.ballInHand
                                        ? table.proposeWithBallInHand(question.targets, question.isBreak)
                                        : physics::Placement{table.cueBall(), table.proposeShot(question.targets)};
  // The fraction stays: both tables and the referee drop it alike.
  const physics::Stroke& proposal = choice.stroke;
  return {static_cast<double>(proposal.vigor) * physics::AIHitVigor,
          proposal.rx,
          proposal.ry,
          proposal.tx,
          proposal.ty,
          choice.cueBall.x,
          choice.cueBall.y};
}

protocol::Hit computerBreak(base::Random& random) {
  using physics::kPlacementHalfSize;
  const physics::TablePoint spot{drawPixels(random, -kPlacementHalfSize.x, physics::kHeadAreaEdge),
                                 drawPixels(random, -kPlacementHalfSize.y, kPlacementHalfSize.y)};
  const physics::TablePoint ball = physics::physics2table(physics::kClubRack[1]);
  const double error = drawPixels(random, -kBreakAimError, kBreakAimError);
  const double length = std::hypot(ball.x - spot.x, ball.y - spot.y);
  // Off the centre at right angles to the line from the cue ball.
  const physics::TablePoint mark{ball.x - (ball.y - spot.y) / length * error,
                                 ball.y + (ball.x - spot.x) / length * error};
  const double dx = mark.x - spot.x;
  const double dy = mark.y - spot.y;
  const physics::Direction aim = physics::toDirection(dx / std::hypot(dx, dy), dy / std::hypot(dx, dy));
  const physics::Point from = physics::table2physics(spot);
  return {physics::ONE, aim.x, aim.y, 0, 0, from.x, from.y};
}

const ComputerScript& pickComputerScript(base::Random& random) { return random.pick(AIOperates); }

std::vector<ComputerMove> computerTurn(const protocol::Hit& shot, physics::Point cueBall,
                                       const ComputerScript& script) {
  std::vector<ComputerMove> moves;
  if (physics::Point{shot.px, shot.py} != cueBall) {
    moves.push_back({script.tries.front().wait / 2, protocol::FreeBall{shot.px, shot.py}});
  }
  Time after = 0;
  for (const Try& attempt : script.tries) {
    after += attempt.wait;
    moves.push_back({after, turned({shot.rx, shot.ry}, attempt.error)});
  }
  moves.push_back({after + script.pause, shot});
  return moves;
}

}  // namespace server
