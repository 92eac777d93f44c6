// The endless mode: the energy that a run costs, and the week's best score. Also the staged challenge's levels, which
// cost the same energy.

#include <algorithm>

#include "protocol/messages/challenge.h"
#include "server/accounts/records.h"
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

std::map<int, int> levelStates(const Account& account, const protocol::ChallengeConfig& rules) {
  std::map<int, int> states = toWire<int>(account.challenge);
  if (!rules.levels.empty()) states.try_emplace(rules.levels.front(), 0);
  return states;
}

// A level need not be open: the pack grid plays any of its levels.
void clearLevel(Account& account, const protocol::ChallengeConfig& rules, int id) {
  require(rules.hasLevel(id), kBadArguments);
  account.challenge[id] = 1;
  if (const std::optional<int> next = rules.levelAfter(id)) account.challenge.try_emplace(*next, 0);
}

}  // namespace

void installEndless(World& world) {
  world.commands.serve<protocol::ChallengeEnergy>([&world](UserId user, const auto&) {
    world.accounts.change(user, [&](Account& account) { spendEnergy(account, world.configs.energy, world.now()); });
  });

  world.commands.serve<protocol::ChallengeGetList>([&world](UserId user, const auto&) {
    return protocol::ChallengeStates{levelStates(world.accounts.get(user), world.configs.challenge)};
  });
  world.commands.serve<protocol::ChallengeUnlock>([&world](UserId user, const auto& request) {
    world.accounts.change(user, [&](Account& account) { clearLevel(account, world.configs.challenge, request.id); });
  });

  // A run is played on the device alone, so a score cannot be matched to the point that paid for it.
  world.commands.serve<protocol::ChallengeUploadData>([&world](UserId user, const auto& request) {
    require(request.score >= 0 && request.score <= world.configs.challenge.maxScore, kBadArguments);
    world.accounts.change(
        user, [&](Account& account) { account.curscore = std::max<std::int64_t>(account.curscore, request.score); });
  });
}

}  // namespace server
