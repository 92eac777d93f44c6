/*
 * Finds which account a simulated device belongs to and compares the figures that its game shows
 * with those that the server holds. The account comes from the live session or the device's
 * storage, the server's record is built from that account, and both records are then read through
 * the same lookup by name.
 */
#include "drive/balances.h"

#include <map>

#include <fmt/format.h>

#include "drive/scenario.h"
#include "engine/host/files.h"
#include "game/net/network.h"
#include "game/shell/record.h"
#include "server/accounts/records.h"
#include "server/world.h"

namespace drive {

std::optional<server::UserId> accountOf(Rig& rig) {
  if (rig.device().app) {
    if (const auto& login = rig.client().network.session.account()) return server::parseUserId(login->uid);
  }
  // Reached when the app is not running or its session has no account; the guest is read from the
  // device's stored files, which needs no running game.
  kivo::Files files(rig.device().options.package, rig.device().options.storage);
  const auto guest = rozu::Record(files).getGuestAuth();
  return guest ? std::optional(server::parseUserId(guest->uid)) : std::nullopt;
}

server::UserId existingAccountOf(Rig& rig) {
  const auto user = accountOf(rig);
  if (!user) throw Failure("this device has no account");
  return *user;
}

protocol::OwnRecord serverRecord(Rig& rig) {
  server::World& world = rig.servers().world();
  // Built afresh on each call with the world's current time, so a kept copy does not follow later
  // changes.
  return server::ownRecord(world.accounts.get(existingAccountOf(rig)), world.configs.energy, world.now());
}

std::int64_t amountOf(const protocol::OwnRecord& record, const std::string& item) {
  const std::map<std::string, std::int64_t> figures = {{"level", record.level},
                                                       {"current_cue", record.current_cue},
                                                       {"win", record.info.win},
                                                       {"current_icon", record.current_icon},
                                                       {"total", record.info.total},
                                                       {"schoolstars", record.schoolstars},
                                                       {"friends", record.friend_.size()},
                                                       {"curscore", record.weeklyScore().curscore}};
  // These fixed names win; anything else, such as "gold" or "skill.2", is left to the record's own
  // lookup.
  if (const auto figure = figures.find(item); figure != figures.end()) return figure->second;
  if (const auto amount = record.amountOf(item)) return *amount;
  throw Failure(fmt::format("a player's record has no \"{}\"", item));
}

std::optional<std::string> balanceDifference(Rig& rig) {
  // Fetched once, so that all the items are compared with the same server record.
  const protocol::OwnRecord stored = serverRecord(rig);
  for (const std::string item : {"gold", "rmb", "ticket", "energy_ext", "skill.1", "skill.2", "skill.3"}) {
    const std::int64_t here = amountOf(rig.client().userinfo, item);
    const std::int64_t there = amountOf(stored, item);
    // Only the first difference in list order is reported: 500 here and 450 there gives "gold is
    // 500 in the game and 450 on the server".
    if (here != there) return fmt::format("{} is {} in the game and {} on the server", item, here, there);
  }
  return std::nullopt;
}

}  // namespace drive
