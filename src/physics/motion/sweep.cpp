/*
 * Finds when a ball on a straight path first meets a cushion, a knuckle or a pocket. A path that
 * stays on the open cloth is dismissed at once; otherwise each pocket and cushion is tried in
 * turn, and replaces the impact found so far only if it comes strictly earlier. Cheap box tests
 * come before the products, which keeps far-off points from overflowing them. Balls, knuckles and
 * pockets all share the same circle sweep.
 */
#include "physics/motion/sweep.h"

#include "physics/geometry.h"

namespace physics {
namespace {

/// Closing more slowly than this is rounding left over from a bounce; taking it for a new contact
/// would repeat that bounce without end.
constexpr Real kLeastClosingSpeed = 16;

// A cushion line prepared for sweeping. Its direction matters: `sweepFace` stops only balls whose
// centre is on the left of `from` to `to`. `middle` and `halfSize` give its bounding box.
struct Face {
  Vec from;
  Vec to;
  Vec along;
  Real length = 0;
  Vec middle;
  Vec halfSize;
};

struct Drop {
  Vec centre;
  Real radius = 0;
};

constexpr auto kFaces = [] {
  std::array<Face, kCushionCount> faces;
  std::ranges::transform(wall, faces.begin(), [](const Cushion& cushion) {
    const Vec from = toVec(table2physics(cushion.from));
    const Vec to = toVec(table2physics(cushion.to));
    const Vec half = (to - from) * (kUnit / 2);
    return Face{from, to, unit(to - from), length(to - from), from + half, {magnitude(half.x), magnitude(half.y)}};
  });
  return faces;
}();

constexpr auto kDrops = [] {
  std::array<Drop, kPocketCount> drops;
  std::ranges::transform(hole, drops.begin(), [](const Pocket& pocket) {
    return Drop{toVec(table2physics(pocket.centre)), toReal(ceilFixed(pocket.radius / VScale))};
  });
  return drops;
}();

/// How far the pockets reach in over the cushion lines, with a little to spare.
constexpr Real kPocketOverhang = real(8.0 / VScale);
constexpr Vec kCloth{real(kClothHalfSize.x / VScale), real(kClothHalfSize.y / VScale)};

// The open area is a box, so a straight path with both ends inside it can't leave it in between.
// The margin covers both the ball's radius and the reach of the pockets.
bool staysOnOpenCloth(Vec from, Vec travel, Real ballRadius) {
  const Real margin = std::max(ballRadius + kRealPerFixed, kPocketOverhang);
  const Vec open = kCloth - Vec{margin, margin};
  return within(from, open) && within(from + travel, open);
}

// The gap to the line over the closing speed gives the time: at height 1.5 with ball radius 1 and
// closing 2, that is 0.5 / 2, a quarter of the step. A ball already overlapping the line is met at
// 0. If the foot of the contact lies beyond either end, the face is missed and the knuckles
// decide.
Real sweepFace(const Face& face, Vec from, Vec travel, Real ballRadius) {
  const Vec normal = leftOf(face.along);
  const Real closing = -dot(travel, normal);
  const Real height = dot(from - face.from, normal);
  if (closing <= kLeastClosingSpeed || height < 0 || height - ballRadius > closing) return kNever;
  const Real time = ratio(std::max<Real>(height - ballRadius, 0), closing);
  const Real foot = dot(from + travel * time - face.from, face.along);
  return foot >= 0 && foot <= face.length ? time : kNever;
}

void sweepCushion(int id, Vec from, Vec travel, Real ballRadius, Impact& first) {
  const Face& face = kFaces[static_cast<std::size_t>(id)];
  const Vec reach{ballRadius + magnitude(travel.x), ballRadius + magnitude(travel.y)};
  if (!within(face.middle - from, face.halfSize + reach)) return;

  if (const Real time = sweepFace(face, from, travel, ballRadius); time < first.time) {
    first = {time, Obstacle::Cushion, id, leftOf(face.along)};
  }
  for (const Vec knuckle : {face.from, face.to}) {
    if (const Real time = sweepCircle(knuckle - from, travel, ballRadius); time < first.time) {
      first = {time, Obstacle::Cushion, id, unit(from + travel * time - knuckle)};
    }
  }
}

void sweepPocket(int id, Vec from, Vec travel, Impact& first) {
  const Drop& drop = kDrops[static_cast<std::size_t>(id)];
  const Vec offset = drop.centre - from;
  // A ball drops when its centre is within the radius, so its own size plays no part. One already
  // inside drops at once even if it is heading out, which `sweepCircle` alone would not report.
  const bool inside = within(offset, {drop.radius, drop.radius}) && length(offset) < drop.radius;
  const Real time = inside ? 0 : sweepCircle(offset, travel, drop.radius);
  if (time < first.time) first = {time, Obstacle::Pocket, id};
}

}  // namespace

Real sweepNearCircle(Vec offset, Vec travel, Real radius) {
  const std::int64_t closing = wideDot(offset, travel);
  // Both sides carry the radius as a factor, so this asks whether the closing speed at contact
  // distance is above the least one.
  if (closing <= kLeastClosingSpeed * radius) return kNever;
  if (wideDot(offset, offset) <= radius * radius) return 0;

  // Worked in distances along and across the path: the usual quadratic would need 128 bits.
  const Vec heading = unit(travel);
  const Real across = dot(offset, leftOf(heading));
  if (magnitude(across) >= radius) return kNever;
  // The centre lies `across` to the side, so contact comes half a chord before the closest point.
  // With offset 1 ahead and 0.3 aside and radius 0.5, the half chord is 0.4 and the gap 0.6; a
  // travel of 1.2 gives half a step. The check above keeps the root's argument positive.
  const Real gap = dot(offset, heading) - squareRoot(radius * radius - across * across);
  const Real distance = dot(travel, heading);
  return gap < distance ? ratio(std::max<Real>(gap, 0), distance) : kNever;
}

Impact sweepTable(Vec from, Vec travel, Real ballRadius) {
  Impact first;
  if (staysOnOpenCloth(from, travel, ballRadius)) return first;
  // Pockets go first, so a pocket wins a tie with a cushion.
  for (int id = 0; id < kPocketCount; ++id) sweepPocket(id, from, travel, first);
  for (int id = 0; id < kCushionCount; ++id) sweepCushion(id, from, travel, ballRadius, first);
  return first;
}

}  // namespace physics
