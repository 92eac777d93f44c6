/*
 * Builds pack 0 in memory and reads the other packs from challenge files. The rack shifts each
 * fixed spot a little, chooses a fill pattern and deals numbers from two groups, so each of the
 * balls 1 to 15 gets one spot.
 */
#include "game/table/rules/legacy_levels.h"

#include <string_view>

namespace rozu {
namespace {

/// One letter per rack spot: A a solid, B a stripe, O the 8 ball.
constexpr std::array<std::string_view, 2> kFillPatterns{"ABAAOBBABAABABB", "BABBOAABABBAABA"};
// Each pattern must hold exactly seven A and seven B: an eighth draw would find its group empty.
constexpr int kGroupSize = 7;
constexpr int kEightBall = 8;

/// Draws without replacement from a group of seven.
class Group {
 public:
  explicit Group(int first) {
    for (int i = 0; i < kGroupSize; ++i) ids_[static_cast<std::size_t>(i)] = first + i;
  }

  int draw(base::Random& random) {
    const int pick = random.between(1, left_);
    // Moves the pick behind the undrawn ones: from 1 to 7, a pick of 3 returns ball 3 and leaves
    // 1, 2, 7, 4, 5, 6.
    std::swap(ids_[static_cast<std::size_t>(pick - 1)], ids_[static_cast<std::size_t>(left_ - 1)]);
    return ids_[static_cast<std::size_t>(left_-- - 1)];
  }

 private:
  std::array<int, kGroupSize> ids_{};
  int left_ = kGroupSize;
};

}  // namespace

LevelTable legacyRack(base::Random& random) {
  LevelTable table;
  table.ball_tot = physics::kBallCount;
  table.ball_tot_red = physics::kBallCount - 1;
  table.time = 600;
  table.pole = 5;
  table.RuleRes = std::string(kChallengeRules);
  for (int ball = 0; ball < physics::kBallCount; ++ball) table.ball_res[ball] = ballMapUri(ball);

  std::array<physics::TablePoint, physics::kBallCount> spots = kRackSpots;
  for (physics::TablePoint& spot : spots) {
    spot.x += random.unit() - 0.5;
    spot.y += random.unit() - 0.5;
  }
  const std::string_view pattern = kFillPatterns[static_cast<std::size_t>(random.between(1, 2) - 1)];
  Group solids(1);
  Group stripes(kEightBall + 1);
  physics::TableLayout pixels{};
  pixels[physics::kCueBall] = spots[0];
  for (std::size_t spot = 1; spot < spots.size(); ++spot) {
    // The pattern starts at rack spot 1, so its fifth letter, O, fills spot 5.
    const char fill = pattern[spot - 1];
    // The choice yields the group itself, not a copy, so a drawn ball stays drawn.
    const int id = fill == 'O' ? kEightBall : (fill == 'A' ? solids : stripes).draw(random);
    pixels[static_cast<std::size_t>(id)] = spots[spot];
  }
  table.setLayout(physics::toLayout(pixels));
  return table;
}

std::optional<LevelTable> loadLegacyLevel(const kivo::Files& files, int packageid, int levelid, base::Random& random) {
  if (packageid == 0) return legacyRack(random);
  return loadLevel(files, challengeLevelUri(packageid, levelid));
}

}  // namespace rozu
