#include "server/world.h"

#include "base/log.h"
#include "protocol/messages/rewards.h"
#include "server/features/features.h"

namespace server {

World::World(Options startOptions, const base::Clock& clocks, std::uint64_t seed)
    : options(std::move(startOptions)),
      clock(clocks),
      steady(clocks),
      random(seed),
      configs(protocol::loadConfigsFrom(options.resourceDir)),
      database(options.dataDir / "server.db"),
      accounts(database, configs, clock),
      pacer(options.limits, steady),
      sessions(database, pacer),
      matches(*this) {
  accounts.earned.add([this](UserId user, int id) { sessions.push(user, protocol::AddAchievement{id}); });
  database.transact([this] { installFeatures(*this); });
}

void World::tick() {
  try {
    matches.tick();
    ticked();
  } catch (const std::exception& error) {
    base::warn("[server] {}", error.what());
  }
}

}  // namespace server
