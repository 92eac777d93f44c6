/*
 * Groups digits by recursion: 1234567 becomes "1,234" plus 567, and zero padding makes 1005
 * "1,005".
 */
#include "game/shell/amount_text.h"

#include <fmt/core.h>

namespace rozu {

std::string toStringWithFomat(std::int64_t amount) {
  constexpr std::int64_t kGroup = 1000;
  if (amount < kGroup) return std::to_string(amount);
  return fmt::format("{},{:03}", toStringWithFomat(amount / kGroup), amount % kGroup);
}

}  // namespace rozu
