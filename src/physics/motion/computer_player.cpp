#include "physics/motion/computer_player.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "physics/free_spot.h"
#include "physics/geometry.h"
#include "physics/motion/line_of_sight.h"

namespace physics {
namespace {

/// How a rehearsed stroke ends, from worst to best. Every foul hands the opponent the ball; the least harmful touches
/// a ball and leaves the 8 and the cue ball on the table, for a stroke that touches nothing plainly does not try.
enum class Outcome { SinksTheEight, Scratch, Miss, Foul, LegalContact, Pot };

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
/// Strokes that barely move the balls, for a foul that cannot be helped: each as soft as it can be and still touch.
constexpr std::array kTouchStyles{style(0.04), style(0.1), style(0.2), style(0.35)};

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
/// With the ball in hand, how far from the object ball to set the cue ball down for a pot, in diameters between the
/// two. The last is ranked as if it were as far as the first, after it: it is there for when the others are taken.
constexpr std::array kPlacingGaps{real(1.5), real(4), real(0.5)};
/// The cuts tried for those pots: the cue ball's way turned from the object ball's way to the pocket by 0, 20 and 40
/// degrees either side, as cosine and sine.
constexpr std::array kPlacingCuts{Vec{kUnit, 0}, Vec{real(0.939692621), real(0.342020143)},
                                  Vec{real(0.939692621), real(-0.342020143)}, Vec{real(0.766044443), real(0.642787610)},
                                  Vec{real(0.766044443), real(-0.642787610)}};
/// The pots tried with the ball in hand, the easiest first.
constexpr std::size_t kMostPlacings = 6;
/// With the ball in hand and no pot, the cue ball is set down a diameter or three from a target for a plain contact,
/// on each of 36 sides, toward the middle of the table first and then ever further round; failing that, all but
/// touching it on each of 72 sides, which may fit in a gap between the balls beside it.
struct ContactRound {
  std::size_t sides = 0;
  /// From one side to the next, as cosine and sine.
  Vec turn;
  /// In diameters between the balls, the first that is clear and sees the target being taken.
  std::span<const Real> gaps;
};
constexpr std::array kOpenGaps{real(1), real(3)};
constexpr std::array kTightGaps{real(0.05)};
constexpr std::array kContactRounds{
    ContactRound{36, {real(0.984807753), real(0.173648178)}, kOpenGaps},
    ContactRound{72, {real(0.996194698), real(0.087155743)}, kTightGaps},
};
/// The spots tried for a contact around each target.
constexpr int kMostContactSpots = 3;

// Effort is counted in sweeps (`Simulation::sweeps`), which is where the time of a decision goes on any table: a look
// along a line, which crosses the whole table, costs eight for each ball in play, and setting up a rehearsal sixteen.
// Each stage of the search stops once the total has reached its mark; the rehearsal under way then finishes first.
// At 5 to 13 ns a sweep, the whole search takes under 4 ms on a 2.4 GHz core.
constexpr std::int64_t kRehearsalEffort = 16;
constexpr std::int64_t kLookEffortPerBall = 8;
/// With the ball in hand, for finding the spots of the pots.
constexpr std::int64_t kPlacingEffort = 40'000;
constexpr std::int64_t kPotEffort = 100'000;
constexpr std::int64_t kContactEffort = 180'000;
constexpr std::int64_t kKickEffort = 280'000;
constexpr std::int64_t kTouchEffort = 320'000;
/// A degree apart, more or less: finer than that, new aims find nothing that others near them did not.
constexpr int kMostKicks = 360;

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

struct Placing {
  Point spot;
  Real ease = 0;
  /// The cue ball's way from there to `target`.
  Vec way;
  int target = 0;
};

/// `v` turned by the angle whose cosine and sine `by` holds.
Vec turned(Vec v, Vec by) { return unit(v * by.x + leftOf(v) * by.y); }

Stroke strokeOf(Vec aim, Style style) {
  const Direction direction = toDirection(aim);
  return {style.power, direction.x, direction.y, 0, style.ty};
}

/// A roll toward the middle of the table, which harms nobody.
Stroke idleRoll(Vec from) {
  const Vec toCentre = unit(-from);
  return strokeOf(toCentre == Vec{} ? Vec{kUnit, 0} : toCentre, kIdleStyle);
}

class Search {
 public:
  Search(const Simulation& simulation, BallMask targets)
      : table_(simulation.model()), trial_(simulation.model()), targets_(targets) {
    for (const int ball : BallsOf(kAllBalls))
      layout_[static_cast<std::size_t>(ball)] = toPoint(position(simulation, ball));
    offTable_ = kAllBalls & ~simulation.inPlay();
    placeCueBall(layout_[kCueBall]);
  }

  void placeCueBall(Point spot) {
    layout_[kCueBall] = spot;
    table_.reset(layout_);
    table_.setMask(offTable_);
    best_ = idleRoll(position(kCueBall));
    bestOutcome_.reset();
  }

  /// Plays the best stroke found before each stage's mark.
  Stroke run() {
    tryPots();
    tryContacts();
    return runOutOfLegalStrokes();
  }

  /// The stages for a cue ball that has no pot and no plain contact: the kicks off the cushions, and then the touches.
  Stroke runOutOfLegalStrokes() {
    tryKicks();
    tryTouches();
    return best_;
  }

  [[nodiscard]] Stroke best() const { return best_; }
  [[nodiscard]] std::int64_t effort() const { return effort_; }
  [[nodiscard]] bool pots() const { return bestOutcome_ >= Outcome::Pot; }
  [[nodiscard]] bool isLegal() const { return bestOutcome_ >= Outcome::LegalContact; }

  /// Spots in `area` from which a target goes into a pocket, straight or at a cut, the easiest first.
  [[nodiscard]] std::vector<Point> spotsForPots(const Area& area) {
    std::vector<Placing> spots;
    for (const int target : BallsOf(targets_)) {
      for (const auto& [mouth, centre] : kPocketMarks) {
        std::optional<Real> run = runToPocket(target, mouth);
        const Vec mark = run ? mouth : centre;
        if (!run) run = runToPocket(target, centre);
        if (!run) continue;
        const Vec heading = unit(mark - position(target));
        const Vec ghost = position(target) - heading * diameter();
        for (const Vec cut : kPlacingCuts) {
          const Vec way = turned(heading, cut);
          for (const Real gap : kPlacingGaps) {
            const Real approach = mul(diameter(), gap);
            const Real ranked = mul(diameter(), std::max(gap, kPlacingGaps.front()));
            const Real legs = mul(ranked + kLegAllowance, *run + kLegAllowance);
            spots.push_back({toPoint(ghost - way * approach), ratio(mul(cut.x, cut.x), legs), way, target});
          }
        }
      }
    }
    std::ranges::stable_sort(spots, std::greater{}, &Placing::ease);
    std::vector<Point> easiest;
    for (const Placing& spot : spots) {
      if (easiest.size() == kMostPlacings || effort_ >= kPlacingEffort) break;
      if (area.contains(spot.spot) && isClear(spot.spot) && reachesFrom(spot.spot, spot.way, spot.target)) {
        easiest.push_back(spot.spot);
      }
    }
    return easiest;
  }

  /// Sets the cue ball down in `area` where it has a legal contact, trying a few spots around each target, the
  /// nearest first, and gives that spot; the best stroke from it is then `best`.
  std::optional<Point> placeForContact(const Area& area) {
    const Point resting = layout_[kCueBall];
    for (const int target : nearestFirst(targets_)) {
      int tried = 0;
      const auto tryFrom = [&](const Vec& side, std::span<const Real> gaps) {
        for (const Real gap : gaps) {
          const Point spot = toPoint(position(target) + side * mul(diameter(), kUnit + gap));
          if (!area.contains(spot) || !isClear(spot) || !reachesFrom(spot, -side, target)) continue;
          ++tried;
          placeCueBall(spot);
          tryContacts();
          if (isLegal()) return std::optional{spot};
          placeCueBall(resting);
          break;
        }
        return std::optional<Point>{};
      };
      for (const auto& [sides, turn, gaps] : kContactRounds) {
        for (const Vec side : sidesOf(target, sides, turn)) {
          if (effort_ >= kContactEffort) {
            placeCueBall(resting);
            return std::nullopt;
          }
          if (tried == kMostContactSpots) break;
          if (const std::optional<Point> spot = tryFrom(side, gaps)) return spot;
        }
      }
    }
    return std::nullopt;
  }

  /// `count` sides of `target`, `turn` apart: toward the middle of the table first, then alternately to its left
  /// and right, ever further round.
  [[nodiscard]] std::vector<Vec> sidesOf(int target, std::size_t count, Vec turn) const {
    const Vec first = position(target) == Vec{} ? Vec{kUnit, 0} : unit(-position(target));
    std::vector<Vec> sides{first};
    Vec left = first;
    Vec right = first;
    while (sides.size() < count) {
      sides.push_back(left = turned(left, turn));
      if (sides.size() < count) sides.push_back(right = turned(right, {turn.x, -turn.y}));
    }
    return sides;
  }

  /// Whether the cue ball could stand at `spot` without touching another ball.
  bool isClear(Point spot) {
    const Point resting = layout_[kCueBall];
    effort_ += std::popcount(table_.inPlay());
    table_.place(kCueBall, spot);
    const bool clear = !table_.overlapsAnother(kCueBall);
    table_.place(kCueBall, resting);
    return clear;
  }

  /// Where the cue ball lies if that is in `area`, or else the nearest clear spot there that a grid finds.
  Point nearestSpotIn(const Area& area) {
    const Point resting = layout_[kCueBall];
    const Point start{std::clamp(resting.x, area.lowest.x, area.highest.x),
                      std::clamp(resting.y, area.lowest.y, area.highest.y)};
    if (start == resting || isClear(start)) return start;
    const Fixed step = table2physics({kSpotGridStep, 0}).x;
    const auto spotOf = [&](GridPoint point) {
      return Point{start.x + point.column * step, start.y + point.row * step};
    };
    const std::optional<GridPoint> found = searchGrid(GridWalk::Rings, [&](GridPoint point) {
      const Point spot = spotOf(point);
      return area.contains(spot) && isClear(spot) ? Spot::Free : Spot::Taken;
    });
    return found ? spotOf(*found) : start;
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
    for (const int target : nearestFirst(targets_)) {
      const Vec line = position(target) - position(kCueBall);
      const Vec sideways = leftOf(unit(line)) * diameter();
      for (const Real offset : kContactOffsets) {
        if (finished(Outcome::LegalContact, kContactEffort)) return;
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

 private:
  [[nodiscard]] static Vec position(const Simulation& simulation, int ball) { return simulation.ball(ball).position; }
  [[nodiscard]] Vec position(int ball) const { return position(table_, ball); }
  [[nodiscard]] Real diameter() const { return table_.model().diameter(); }

  Impact look(int ball, Vec heading) {
    effort_ += kLookEffortPerBall * std::popcount(table_.inPlay());
    return firstInLine(table_, ball, heading);
  }

  bool reaches(Vec aim, int target) {
    const Impact impact = look(kCueBall, aim);
    return impact.with == Obstacle::Ball && impact.id == target;
  }

  bool reachesFrom(Point spot, Vec aim, int target) {
    table_.place(kCueBall, spot);
    const bool reached = reaches(aim, target);
    table_.place(kCueBall, layout_[kCueBall]);
    return reached;
  }

  /// How far `target` runs toward `mark` into its pocket, as a share of `kSightRange`, if its way is clear.
  std::optional<Real> runToPocket(int target, Vec mark) {
    const Impact end = look(target, unit(mark - position(target)));
    const bool intoJaw = end.with == Obstacle::Cushion && end.id >= kRailCount;
    if (end.with != Obstacle::Pocket && !intoJaw) return std::nullopt;
    return mul(kSightRange, end.time);
  }

  /// The pot that sends `target` toward `mark`, if both balls have a clear run.
  std::optional<Pot> lineUp(int target, Vec mark) {
    const Vec heading = unit(mark - position(target));
    const Vec approach = position(target) - heading * diameter() - position(kCueBall);
    const Vec aim = unit(approach);
    const Real cut = dot(aim, heading);
    if (cut < kThinnestCut || !reaches(aim, target)) return std::nullopt;

    const std::optional<Real> run = runToPocket(target, mark);
    if (!run) return std::nullopt;
    const Real legs = mul(length(approach) + kLegAllowance, *run + kLegAllowance);
    return Pot{aim, ratio(mul(cut, cut), legs)};
  }

  std::vector<Pot> potsEasiestFirst() {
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

  [[nodiscard]] std::vector<int> nearestFirst(BallMask balls) const {
    std::vector<int> nearest;
    for (const int ball : BallsOf(balls)) nearest.push_back(ball);
    std::ranges::stable_sort(nearest, {}, [this](int ball) { return length(position(ball) - position(kCueBall)); });
    return nearest;
  }

  [[nodiscard]] bool inCluster(int target) const {
    const Real spacing = mul(diameter(), kClusterSpacing);
    int neighbours = 0;
    for (const int other : BallsOf(table_.inPlay() & ~maskOf(target))) {
      if (within(position(other) - position(target), {spacing, spacing})) ++neighbours;
    }
    return neighbours > 1;
  }

  // A rolling ball curves after a cushion, so mirror geometry would miss; rehearsals find the way. An aim straight at
  // a ball that is not a target needs none.
  void tryKicks() {
    Vec aim{kUnit, 0};
    for (int kick = 0; kick < kMostKicks && !finished(Outcome::LegalContact, kKickEffort); ++kick) {
      const Impact first = look(kCueBall, aim);
      if (first.with != Obstacle::Ball || contains(targets_, first.id)) consider(aim, kKickStyle);
      aim = aim * kKickTurn.x + leftOf(aim) * kKickTurn.y;
    }
  }

  /// With no legal stroke found so far, the softest touches: on a target they may yet be legal, and failing that a
  /// touch on the nearest other ball that leaves the 8 and the cue ball alone is the least harmful foul.
  void tryTouches() {
    tryTouches(targets_, Outcome::LegalContact);
    tryTouches(table_.inPlay() & ~targets_ & ~maskOf(kCueBall), Outcome::Foul);
  }

  void tryTouches(BallMask balls, Outcome wanted) {
    for (const int ball : nearestFirst(balls)) {
      for (const Style style : kTouchStyles) {
        if (finished(wanted, kTouchEffort)) return;
        const std::optional<Outcome> outcome = consider(unit(position(ball) - position(kCueBall)), style, true);
        // A harder stroke would only do more harm.
        if (outcome != Outcome::Miss) break;
      }
    }
  }

  [[nodiscard]] bool finished(Outcome wanted, std::int64_t mark) const {
    return bestOutcome_ >= wanted || effort_ >= mark;
  }

  std::optional<Outcome> consider(Vec aim, Style style, bool playOut = false) {
    const Stroke proposal = strokeOf(aim, style);
    const std::optional<Outcome> outcome = rehearse(proposal, playOut);
    if (outcome && outcome > bestOutcome_) {
      best_ = proposal;
      bestOutcome_ = outcome;
    }
    return outcome;
  }

  /// Unless told to play it out, gives up as soon as the stroke is known to be a foul, and then knows no outcome.
  std::optional<Outcome> rehearse(const Stroke& proposal, bool playOut) {
    trial_.reset(layout_);
    trial_.setMask(offTable_);
    const std::int64_t sweepsBefore = trial_.sweeps();
    trial_.strike(asPlayedByComputer(proposal));
    std::optional<int> firstBall;
    std::size_t cushions = 0;
    bool gaveUp = false;
    while (trial_.moving() != 0 && !gaveUp) {
      const Step step = trial_.step();
      if (firstBall) continue;
      cushions += step.cushions.size();
      if (!step.contacts.empty()) firstBall = step.contacts.front().b;
      const bool foul = firstBall ? !contains(targets_, *firstBall) : cushions > kMostKickCushions;
      gaveUp = foul && !playOut;
    }
    effort_ += kRehearsalEffort + trial_.sweeps() - sweepsBefore;
    if (gaveUp) return std::nullopt;
    return judge(table_.inPlay() & ~trial_.inPlay(), firstBall);
  }

  [[nodiscard]] Outcome judge(BallMask potted, std::optional<int> firstBall) const {
    const bool legal = firstBall && contains(targets_, *firstBall);
    const bool scratch = contains(potted, kCueBall);
    if (contains(potted, kEightBall) && (scratch || !legal || !contains(targets_, kEightBall))) {
      return Outcome::SinksTheEight;
    }
    if (scratch) return Outcome::Scratch;
    if (!firstBall) return Outcome::Miss;
    if (!legal) return Outcome::Foul;
    return (potted & targets_) != 0 ? Outcome::Pot : Outcome::LegalContact;
  }

  Layout layout_{};
  BallMask offTable_ = 0;
  Simulation table_;
  Simulation trial_;
  BallMask targets_;
  Stroke best_;
  std::optional<Outcome> bestOutcome_;
  std::int64_t effort_ = 0;
};

/// Where to set the cue ball down within `area`, and the shot from there.
Placement placeAndChoose(Search& search, Area area) {
  const Point fallback = search.nearestSpotIn(area);
  std::vector<Point> spots = search.spotsForPots(area);
  if (std::ranges::find(spots, fallback) == spots.end()) spots.push_back(fallback);
  for (const Point spot : spots) {
    search.placeCueBall(spot);
    search.tryPots();
    if (search.pots()) return {spot, search.best()};
  }
  search.placeCueBall(fallback);
  search.tryContacts();
  if (search.isLegal()) return {fallback, search.best()};
  if (const std::optional<Point> spot = search.placeForContact(area)) return {*spot, search.best()};
  // No spot has a pot or a plain contact: the best of the kicks, or else the least harmful foul.
  search.placeCueBall(fallback);
  return {fallback, search.runOutOfLegalStrokes()};
}

BallMask ballsOnCloth(const Simulation& simulation) {
  BallMask balls = 0;
  for (const int ball : BallsOf(simulation.inPlay())) {
    if (within(simulation.ball(ball).position, kPlayingArea)) balls |= maskOf(ball);
  }
  return balls;
}

bool canPlay(const Simulation& simulation, BallMask targets) {
  const BallMask onCloth = ballsOnCloth(simulation);
  return contains(onCloth, kCueBall) && (targets & onCloth) != 0;
}

}  // namespace

Stroke chooseStroke(const Simulation& simulation, BallMask targets, std::int64_t* effort) {
  if (effort != nullptr) *effort = 0;
  if (!canPlay(simulation, targets)) return idleRoll(simulation.ball(kCueBall).position);
  Search search(simulation, targets & ballsOnCloth(simulation));
  const Stroke stroke = search.run();
  if (effort != nullptr) *effort = search.effort();
  return stroke;
}

Placement chooseWithBallInHand(const Simulation& simulation, BallMask targets, Area area, std::int64_t* effort) {
  if (effort != nullptr) *effort = 0;
  const Point resting = toPoint(simulation.ball(kCueBall).position);
  if (!canPlay(simulation, targets)) return {resting, idleRoll(simulation.ball(kCueBall).position)};
  Search search(simulation, targets & ballsOnCloth(simulation));
  const Placement placement = placeAndChoose(search, area);
  if (effort != nullptr) *effort = search.effort();
  return placement;
}

}  // namespace physics
