// Tutorial steps and what finishing them brings.

#include "protocol/messages/user.h"
#include "server/features/features.h"
#include "server/world.h"

namespace server {
namespace {

constexpr int kLastStep = 32;
constexpr int kWelcomeChalks = 5;

void reward(Account& account, int step) {
  if (step == kFirstTableStep) {
    for (int chalk = 1; chalk <= protocol::kChalkKinds; ++chalk) account.skill[chalk] += kWelcomeChalks;
  } else if (step == kFirstMatchStep) {
    account.cue[protocol::kRaduzuCue] = 1;
  }
}

// Screens report some steps at every visit, so a repeat succeeds and brings nothing.
void finishStep(Account& account, int step) {
  require(step >= 1 && step <= kLastStep, kBadArguments);
  if (std::exchange(account.guide[step], 1) == 0) reward(account, step);
}

}  // namespace

void installGuide(World& world) {
  world.commands.serve<protocol::GuideFinish>([&world](UserId user, const auto& request) {
    world.accounts.change(user, [&](Account& account) { finishStep(account, request.id); });
  });
}

}  // namespace server
