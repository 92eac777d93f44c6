/*
 * Builds the state that features share, installing them in one database transaction, and on each
 * tick runs the matches, then `ticked`.
 */
#include "server/world.h"

#include "base/log.h"
#include "protocol/messages/rewards.h"
#include "server/features/features.h"

namespace server {

// Built in the header's order, so `options` is ready before `configs` and `database` take paths
// from it.
World::World(Options startOptions, const base::Clock& clocks, std::uint64_t seed)
    : options(std::move(startOptions)),
      clock(clocks),
      steady(clocks),
      random(seed),
      configs(protocol::loadConfigsFrom(options.resourceDir)),
      database(options.dataDir / "server.db"),
      accounts(database, configs, clock),
      pacer(options.limits, steady, database),
      sessions(database, pacer),
      matches(*this),
      deadlinesFailing_(steady, "[server] keeping the deadlines") {
  accounts.earned.add([this](UserId user, int id) { sessions.push(user, protocol::AddAchievement{id}); });
  database.transact([this] { installFeatures(*this); });
}

void World::tick() {
  matches.tick();  // Each match fails alone, and never stops the rest.
  try {
    // An exception here is reported, and the next tick fires again.
    ticked();
    deadlinesFailing_.succeeded();
  } catch (const std::exception& error) {
    deadlinesFailing_.failed(error.what());
  }
}

}  // namespace server
