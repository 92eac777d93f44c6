#include "physics/motion/computer_player.h"

#include <functional>
#include <optional>
#include <vector>

#include "physics/geometry.h"
#include "physics/motion/line_of_sight.h"

namespace physics {
namespace {

/// How a rehearsed stroke ends, from worst to best.
enum class Outcome { SinksTheEight, Miss, Scratch, LegalContact, Pot };

/// A way to play an aim: the power at which it is really struck, and top (negative) or back spin.
struct Style {
  Fixed power = 0;
  Fixed ty = 0;
};

constexpr Style style(double power, double ty = 0) { return {floorFixed(power / AIHitVigor), ceilFixed(ty)}; }

constexpr std::array kPotStyles{style(0.3),  style(0.45),   style(0.45, 0.8), style(0.7),
                                style(0.18), style(0.7, 1), style(0.5, -0.8), style(1)};
constexpr std::array kContactStyles{style(0.45), style(0.25)};
constexpr Style kBreakStyle = style(1);
constexpr Style kKickStyle = style(0.6);
constexpr Style kIdleStyle = style(0.08);

/// Where to hit a ball that cannot be potted, in ball diameters off its centre.
constexpr std::array kContactOffsets{real(0), real(0.3), real(-0.3), real(0.6), real(-0.6), real(0.9), real(-0.9)};

/// The cosine of the thinnest cut worth trying, about 70 degrees.
constexpr Real kThinnestCut = real(0.34);
/// Added to both legs of a pot, so that a very short one does not make the other seem not to matter.
constexpr Real kLegAllowance = real(0.2);
/// Balls whose centres are this many diameters apart or less are a cluster to be broken up.
constexpr Real kClusterSpacing = real(1.15);
constexpr int kMostKickCushions = 3;
/// The golden angle: turning by it again and again covers the circle ever more finely.
constexpr Vec kKickTurn{real(-0.737368878), real(0.675490294)};

/// Effort is one for each step and one for each ball that moves in it. Each stage of the search stops
/// when the total has reached its mark.
constexpr int kPotEffort = 25'000;
constexpr int kContactEffort = 45'000;
constexpr int kKickEffort = 80'000;

constexpr Vec kPlayingArea{real(hole[2].centre.x / VScale), real(hole[0].centre.y / VScale)};

/// The middle of each pocket's opening, which takes a ball from the widest angle, and its centre.
constexpr auto kPocketMarks = [] {
  std::array<std::array<Vec, 2>, kPocketCount> marks;
  std::ranges::transform(hole, marks.begin(), [](const Pocket& pocket) {
    const TablePoint limit = pocket.centre.x == 0 ? kClothHalfSize : kPlacementHalfSize;
    const TablePoint mouth{std::clamp(pocket.centre.x, -limit.x, limit.x),
                           std::clamp(pocket.centre.y, -limit.y, limit.y)};
    return std::array{toVec(table2physics(mouth)), toVec(table2physics(pocket.centre))};
  });
  return marks;
}();

struct Pot {
  Vec aim;
  Real ease = 0;
};

Stroke strokeOf(Vec aim, Style style) {
  const Direction direction = toDirection(aim);
  return {style.power, direction.x, direction.y, 0, style.ty};
}

class Search {
 public:
  Search(const Simulation& simulation, BallMask targets) : simulation_(simulation), targets_(targets) {}

  Stroke run() {
    tryPots();
    tryContacts();
    tryKicks();
    return best_;
  }

 private:
  [[nodiscard]] Vec position(int ball) const { return simulation_.ball(ball).position; }

  [[nodiscard]] bool reaches(Vec aim, int target) const {
    const Impact impact = firstInLine(simulation_, kCueBall, aim);
    return impact.with == Obstacle::Ball && impact.id == target;
  }

  /// The pot that sends `target` toward `mark`, if both balls have a clear run.
  [[nodiscard]] std::optional<Pot> lineUp(int target, Vec mark) const {
    const Vec heading = unit(mark - position(target));
    const Vec approach = position(target) - heading * simulation_.model().diameter() - position(kCueBall);
    const Vec aim = unit(approach);
    const Real cut = dot(aim, heading);
    if (cut < kThinnestCut || !reaches(aim, target)) return std::nullopt;

    const Impact end = firstInLine(simulation_, target, heading);
    const bool intoJaw = end.with == Obstacle::Cushion && end.id >= kRailCount;
    if (end.with != Obstacle::Pocket && !intoJaw) return std::nullopt;
    const Real legs = mul(length(approach) + kLegAllowance, mul(kSightRange, end.time) + kLegAllowance);
    return Pot{aim, ratio(mul(cut, cut), legs)};
  }

  [[nodiscard]] std::vector<Pot> potsEasiestFirst() const {
    std::vector<Pot> pots;
    for (const int target : BallsOf(targets_)) {
      for (const auto& [mouth, centre] : kPocketMarks) {
        std::optional<Pot> pot = lineUp(target, mouth);
        if (!pot) pot = lineUp(target, centre);
        if (pot) pots.push_back(*pot);
      }
    }
    std::ranges::stable_sort(pots, std::greater{}, &Pot::ease);
    return pots;
  }

  [[nodiscard]] std::vector<int> targetsNearestFirst() const {
    std::vector<int> targets;
    for (const int target : BallsOf(targets_)) targets.push_back(target);
    std::ranges::stable_sort(targets, {}, [this](int ball) { return length(position(ball) - position(kCueBall)); });
    return targets;
  }

  [[nodiscard]] bool inCluster(int target) const {
    const Real spacing = mul(simulation_.model().diameter(), kClusterSpacing);
    int neighbours = 0;
    for (const int other : BallsOf(simulation_.inPlay() & ~maskOf(target))) {
      if (within(position(other) - position(target), {spacing, spacing})) ++neighbours;
    }
    return neighbours > 1;
  }

  void tryPots() {
    for (const Pot& pot : potsEasiestFirst()) {
      for (const Style style : kPotStyles) {
        if (finished(Outcome::Pot, kPotEffort)) return;
        consider(pot.aim, style);
      }
    }
  }

  void tryContacts() {
    for (const int target : targetsNearestFirst()) {
      const Vec line = position(target) - position(kCueBall);
      const Vec sideways = leftOf(unit(line)) * simulation_.model().diameter();
      for (const Real offset : kContactOffsets) {
        const Vec aim = unit(line + sideways * offset);
        if (reaches(aim, target)) tryContact(aim, inCluster(target));
      }
    }
  }

  void tryContact(Vec aim, bool breaking) {
    if (breaking && !finished(Outcome::LegalContact, kContactEffort)) consider(aim, kBreakStyle);
    for (const Style style : kContactStyles) {
      if (!finished(Outcome::LegalContact, kContactEffort)) consider(aim, style);
    }
  }

  // A rolling ball curves after a cushion, so mirror geometry would miss; rehearsals find the way.
  void tryKicks() {
    Vec aim{kUnit, 0};
    while (!finished(Outcome::LegalContact, kKickEffort)) {
      consider(aim, kKickStyle);
      aim = aim * kKickTurn.x + leftOf(aim) * kKickTurn.y;
    }
  }

  [[nodiscard]] bool finished(Outcome wanted, int effortMark) const {
    return bestOutcome_ >= wanted || effort_ >= effortMark;
  }

  void consider(Vec aim, Style style) {
    const Stroke proposal = strokeOf(aim, style);
    const Outcome outcome = rehearse(proposal);
    if (outcome > bestOutcome_) {
      best_ = proposal;
      bestOutcome_ = outcome;
    }
  }

  /// Gives up as soon as the stroke is known to be a miss.
  Outcome rehearse(const Stroke& proposal) {
    Simulation trial = simulation_;
    trial.strike(asPlayedByComputer(proposal));
    bool touched = false;
    std::size_t cushions = 0;
    while (trial.moving() != 0) {
      effort_ += 1 + std::popcount(trial.moving());
      const Step step = trial.step();
      if (touched) continue;
      cushions += step.cushions.size();
      touched = !step.contacts.empty();
      if (touched ? !contains(targets_, step.contacts.front().b) : cushions > kMostKickCushions) return Outcome::Miss;
    }
    return touched ? judge(simulation_.inPlay() & ~trial.inPlay()) : Outcome::Miss;
  }

  [[nodiscard]] Outcome judge(BallMask potted) const {
    const bool scratch = contains(potted, kCueBall);
    if (contains(potted, kEightBall) && (scratch || !contains(targets_, kEightBall))) return Outcome::SinksTheEight;
    if (scratch) return Outcome::Scratch;
    return (potted & targets_) != 0 ? Outcome::Pot : Outcome::LegalContact;
  }

  const Simulation& simulation_;
  BallMask targets_;
  Stroke best_;
  std::optional<Outcome> bestOutcome_;
  int effort_ = 0;
};

BallMask ballsOnCloth(const Simulation& simulation) {
  BallMask balls = 0;
  for (const int ball : BallsOf(simulation.inPlay())) {
    if (within(simulation.ball(ball).position, kPlayingArea)) balls |= maskOf(ball);
  }
  return balls;
}

}  // namespace

Stroke chooseStroke(const Simulation& simulation, BallMask targets) {
  const BallMask onCloth = ballsOnCloth(simulation);
  if (contains(onCloth, kCueBall) && (targets & onCloth) != 0) return Search(simulation, targets & onCloth).run();
  const Vec toCentre = unit(-simulation.ball(kCueBall).position);
  return strokeOf(toCentre == Vec{} ? Vec{kUnit, 0} : toCentre, kIdleStyle);
}

}  // namespace physics
