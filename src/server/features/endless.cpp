// The endless mode: the energy that a run costs, and the week's best score.

#include <algorithm>

#include "protocol/messages/challenge.h"
#include "server/features/features.h"
#include "server/world.h"

namespace server {
namespace {

/// Bought points go first, because only the others grow back.
void spendEnergy(Account& account, const protocol::EnergyConfig& energy, Timestamp now) {
  if (account.energy_ext > 0) {
    --account.energy_ext;
    return;
  }
  account.energyFullAt = std::max(account.energyFullAt, now) + energy.secondPerEnergy;
  require(account.energyFullAt - now <= energy.full(), kCannotAfford);
}

}  // namespace

void installEndless(World& world) {
  world.commands.serve<protocol::ChallengeEnergy>([&world](UserId user, const auto&) {
    world.accounts.change(user, [&](Account& account) { spendEnergy(account, world.configs.energy, world.now()); });
  });

  // A run that starts from the energy shop asks for no point, so a score cannot be matched to one.
  world.commands.serve<protocol::ChallengeUploadData>([&world](UserId user, const auto& request) {
    require(request.score >= 0 && request.score <= world.configs.challenge.maxScore, kBadArguments);
    world.accounts.change(
        user, [&](Account& account) { account.curscore = std::max<std::int64_t>(account.curscore, request.score); });
  });
}

}  // namespace server
