#include "drive/shot_plan.h"

#include <algorithm>
#include <array>
#include <functional>
#include <numbers>
#include <span>
#include <vector>

#include "drive/scenario.h"
#include "game/table/club/pool8.h"
#include "server/match/break_stroke.h"
#include "server/match/referee.h"

namespace drive {
namespace {

using server::Outcome;
using server::Ruling;
using server::Situation;

constexpr std::array kPowers{0.99, 0.6, 0.35};
/// A foul is sought among softer strokes too.
constexpr std::array kFoulingPowers{0.99, 0.6, 0.35, 0.15, 0.06};
constexpr int kSweepSteps = 360;
/// The referee varies a break, so a break is planned to do what is wanted however it does so.
constexpr int kBreakDraws = 24;
constexpr std::array kBreakAimOffsets{0.0, 0.02, -0.02, 0.05, -0.05, 0.1, -0.1, 0.2, -0.2};

Situation situationAt(const rozu::Pool8& game) {
  return {.calls = protocol::callRuleOf(game.gamedata().clubIndex),
          .isBreak = game.isStartTimeShoot(),
          .group = static_cast<server::Group>(game.color()),
          .offTable = game.table().offTable()};
}

std::vector<int> targetsOf(const Situation& situation) {
  std::vector<int> targets;
  for (int ball = 1; ball < physics::kBallCount; ++ball) {
    if (situation.isTarget(ball)) targets.push_back(ball);
  }
  return targets;
}

/// The computer's aim at each of `balls`, and then all the way round. Breaks are slow to play out, so a few aims near
/// the first must do.
std::vector<double> aimsAt(const physics::Table& table, const std::vector<int>& balls, bool isBreak) {
  std::vector<double> aims;
  for (const int ball : balls) {
    const physics::Stroke stroke = table.doAI({&ball, 1});
    const double aim = rozu::rotationOf({stroke.rx, stroke.ry});
    if (!isBreak) {
      aims.push_back(aim);
      continue;
    }
    for (const double offset : kBreakAimOffsets) aims.push_back(aim + offset);
    return aims;
  }
  for (int step = 0; step < kSweepSteps; ++step) aims.push_back((step + 0.5) * 2 * std::numbers::pi / kSweepSteps);
  return aims;
}

/// Fills in the calls that suit the shot, and rules on it.
Ruling tryOut(ShotPlan& plan, const rozu::Rozu& game, Situation situation,
              const std::function<physics::Stroke(physics::Stroke)>& asPlayed = std::identity{}) {
  rozu::Aim aim;
  aim.pointAt(plan.rotation);
  const physics::Fixed vigor = physics::ceilFixed(plan.power) * (game.skill.power ? 2 : 1);
  const auto shot = physics::playShot(game.table().layout(), game.table().offTable(), asPlayed(aim.stroke(vigor)));

  const auto pot = std::ranges::find_if(shot.potted, [&](const auto& drop) { return situation.isTarget(drop.ball); });
  const bool pots = pot != shot.potted.end();
  if (situation.mustCallBall()) situation.calledBall = plan.ball = pots ? pot->ball : targetsOf(situation).at(0);
  if (situation.mustCallPocket()) situation.calledPocket = plan.pocket = pots ? pot->pocket : 0;
  return server::judge(situation, server::ShotFacts::of(shot));
}

bool fulfils(const Ruling& ruling, Intent intent) {
  if (intent == Intent::Pot) return ruling.outcome == Outcome::Continue || ruling.outcome == Outcome::Win;
  if (intent == Intent::Scratch) return ruling.foul == server::Foul::CueBallPotted;
  if (intent == Intent::Foul) return ruling.foul && ruling.foul != server::Foul::CueBallPotted;
  return ruling.outcome == (intent == Intent::Lose ? Outcome::Lose : Outcome::Turn);
}

/// Whether every one of a few draws of the referee's variation of a break does what is wanted.
bool fulfilsHoweverVaried(ShotPlan plan, const rozu::Rozu& game, const Situation& situation, Intent intent) {
  base::Random draws(1);
  const auto asPlayed = [&draws](physics::Stroke stroke) { return server::asBreakIsPlayed(stroke, draws); };
  for (int draw = 0; draw < kBreakDraws; ++draw) {
    if (!fulfils(tryOut(plan, game, situation, asPlayed), intent)) return false;
  }
  return true;
}

int harmOf(const Ruling& ruling) {
  constexpr std::array kByHarm{Outcome::Turn, Outcome::Foul, Outcome::Continue, Outcome::Win, Outcome::Lose};
  return static_cast<int>(std::ranges::find(kByHarm, ruling.outcome) - kByHarm.begin());
}

}  // namespace

Intent intentNamed(std::string_view name) {
  constexpr std::array<std::string_view, 5> kNames{"pot", "miss", "scratch", "lose", "foul"};
  const auto* const found = std::ranges::find(kNames, name);
  if (found == kNames.end()) throw Failure("a shot is one of pot, miss, scratch, lose and foul");
  return static_cast<Intent>(found - kNames.begin());
}

ShotPlan planShot(const rozu::Pool8& game, Intent intent) {
  const Situation situation = situationAt(game);
  const std::vector<int> balls = intent == Intent::Lose ? std::vector{physics::kEightBall} : targetsOf(situation);

  std::optional<std::pair<int, ShotPlan>> safest;
  // A break that does what is wanted only as it stands, for want of one that always does.
  std::optional<ShotPlan> fragile;
  for (const double rotation : aimsAt(game.table(), balls, situation.isBreak)) {
    for (const double power :
         intent == Intent::Foul ? std::span<const double>(kFoulingPowers) : std::span<const double>(kPowers)) {
      ShotPlan plan{.rotation = rotation, .power = power};
      const Ruling ruling = tryOut(plan, game, situation);
      if (!fulfils(ruling, intent)) {
        if (!safest || harmOf(ruling) < safest->first) safest = {harmOf(ruling), plan};
      } else if (!situation.isBreak || fulfilsHoweverVaried(plan, game, situation, intent)) {
        return plan;
      } else if (!fragile) {
        fragile = plan;
      }
    }
  }
  return fragile.value_or(safest.value().second);
}

}  // namespace drive
