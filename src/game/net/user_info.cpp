/*
 * Keeps the player's energy countdown and lesson stars on the client. setEnergy derives the points
 * and the time to the next one from the server's figure, and advance carries both on from there.
 */
#include "game/net/user_info.h"

#include <algorithm>
#include <cmath>

namespace rozu {

int UserInfo::starsOf(int lessonId) const {
  const auto found = schoolstar.find(lessonId);
  return found == schoolstar.end() ? 0 : found->second;
}

void UserInfo::setEnergy(std::int64_t energy, const protocol::EnergyConfig& config) {
  // This is an integer division, so secondPerEnergy must not be zero.
  energy_num = static_cast<int>(std::clamp<std::int64_t>(energy / config.secondPerEnergy, 0, kMaxEnergyPoints));
  const base::Seconds untilFull = std::max(std::ceil(static_cast<double>(config.full() - energy) / 1000), 0.0);
  // With 1250 seconds until full, 50 remain to the next point. A full store gives 0, which the
  // next advance turns into 600.
  energy_time = std::fmod(untilFull, kSecondsPerEnergyPoint);
  // A point that has only just been gained is counted already; the next is a whole period away.
  if (energy_time == 0 && untilFull > 0) energy_time = kSecondsPerEnergyPoint;
}

void UserInfo::advance(base::Seconds step) {
  energy_time -= step;
  if (energy_time <= 0) {
    energy_num = std::min(energy_num + 1, kMaxEnergyPoints);
    energy_time = kSecondsPerEnergyPoint;
  }
  drawGoldTime = std::max(drawGoldTime - step, 0.0);
  for (auto& offer : ticketmultie) offer.second = std::max(offer.second - step, 0.0);
}

}  // namespace rozu
