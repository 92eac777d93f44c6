// Tutorial steps and what finishing them brings.

#include "protocol/config/purchase.h"
#include "protocol/messages/user.h"
#include "server/features/features.h"
#include "server/world.h"

namespace server {
namespace {

constexpr int kLastStep = 32;
constexpr int kWelcomeChalks = 5;

bool hasPaid(World& world, UserId user) {
  return world.database.query("SELECT 1 FROM purchases WHERE user = ?", user).next();
}

// Steps other than these three bring nothing; finishStep still marks them as done.
void reward(World& world, Account& account, int step) {
  if (step == kFirstTableStep) {
    // Chalk kinds are numbered from 1, and kChalkKinds itself is included. The gift is added to
    // what the player already holds, so a stock of 2 becomes 7.
    for (int chalk = 1; chalk <= protocol::kChalkKinds; ++chalk) account.skill[chalk] += kWelcomeChalks;
  } else if (step == kFirstMatchStep) {
    account.cue[protocol::kRaduzuCue] = 1;
  } else if (step == protocol::kFirstPurchaseStep) {
    // The step number is only the client's word, so the bonus also needs a row in purchases for
    // this user.
    require(hasPaid(world, account.id), kNotDue);
    protocol::applyFirstPurchaseBonus(account);
  }
}

// Screens report some steps at every visit, so a repeat succeeds and brings nothing.
void finishStep(World& world, Account& account, int step) {
  // Checked before guide is indexed, so a step such as 0 or 33 never leaves a mark there.
  require(step >= 1 && step <= kLastStep, kBadArguments);
  if (std::exchange(account.guide[step], 1) == 0) reward(world, account, step);
}

}  // namespace

void installGuide(World& world) {
  world.commands.serve<protocol::GuideFinish>([&world](UserId user, const auto& request) {
    world.accounts.change(user, [&](Account& account) { finishStep(world, account, request.id); });
  });
}

}  // namespace server
