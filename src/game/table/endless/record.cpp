#include "game/table/endless/record.h"

#include <array>
#include <span>

namespace rozu::endless {
namespace {

constexpr int kPointsPerCombo = 255;
constexpr std::array kStuntBonus{0, 6800, 15300, 15300, 15300};

/// Rows count from 1, and one that is missing is worth nothing.
int bonus(std::span<const int> rows, int row) {
  return row >= 1 && row <= std::ssize(rows) ? rows[static_cast<std::size_t>(row - 1)] : 0;
}

/// 1000, 2000, 4000, 7000... The table of the bonuses ends at level 11, and a run that gets further goes on by the same
/// rule, so that a higher level is never worth less.
int levelBonus(int level) { return level >= 1 ? 1000 * (1 + level * (level - 1) / 2) : 0; }

}  // namespace

FinalScore::FinalScore(const RunRecord& record)
    : score(record.score),
      combo(kPointsPerCombo * record.Max_COMBO),
      level(levelBonus(record.level)),
      stunt(bonus(kStuntBonus, record.inholeNum)) {}

}  // namespace rozu::endless
