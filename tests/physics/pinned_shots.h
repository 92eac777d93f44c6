#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

#include "physics/racks.h"
#include "physics/random_tables.h"
#include "physics/shot.h"

namespace physics {

/// Clients and servers that differ in this number cannot play each other, and the recorded lessons
/// hold only for it. Change it only together with a deliberate change to the physics.
inline constexpr std::uint64_t kPinnedHash = 0xd89a440bb5c569d0;

/// FNV-1a, a number at a time.
class Digest {
 public:
  void add(std::initializer_list<std::int64_t> numbers) {
    for (const std::int64_t number : numbers) value_ = (value_ ^ static_cast<std::uint64_t>(number)) * 0x100000001b3;
  }

  void add(const ShotResult& shot) {
    for (const Point& point : shot.map) add({point.x, point.y});
    for (const auto& [a, b, strength] : shot.contacts) add({a, b, strength});
    for (const auto& [ball, cushion, strength] : shot.cushions) add({ball, cushion, strength});
    for (const auto& [ball, pocket, speed] : shot.potted) add({ball, pocket, speed});
    add({shot.steps, shot.mapFlag});
  }

  void add(const Sight& sight) {
    add({sight.ghost.x, sight.ghost.y, sight.cuePath.x, sight.cuePath.y});
    add({sight.ball.value_or(0), sight.ballPath.x, sight.ballPath.y});
  }

  [[nodiscard]] std::uint64_t value() const { return value_; }

 private:
  std::uint64_t value_ = 0xcbf29ce484222325;
};

/// Everything that comes out of a fixed set of breaks, random shots, aiming lines and computer shots.
inline std::uint64_t hashOfPinnedShots() {
  constexpr std::array kSolids{1, 2, 3, 4, 5, 6, 7};
  base::Random random(8);
  Digest digest;
  for (int round = 0; round < 100; ++round) {
    const Stroke opening{random.between(ONE / 2, 2 * ONE), ONE, random.between(-2000, 2000), 0, 0};
    digest.add(playShot(round % 2 == 0 ? kClubRack : kDefaultRack, 0, opening));

    Table table = randomTable(random, random.between(2, kBallCount));
    const Stroke stroke = randomStroke(random);
    digest.add(table.sight({stroke.rx, stroke.ry}));
    digest.add(playShot(table, stroke));
    digest.add(playShot(table, asPlayedByComputer(table.doAI(kSolids))));
  }
  return digest.value();
}

}  // namespace physics
