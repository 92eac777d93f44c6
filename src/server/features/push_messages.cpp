// Push messages to players' phones. No push service stands behind this server, so a message goes to its log.

#include "base/log.h"
#include "protocol/messages/sns.h"
#include "server/features/features.h"
#include "server/world.h"

namespace server {
namespace {

constexpr std::size_t kLongestToken = 4096;
constexpr std::size_t kLongestLocale = 35;

void bindDevice(World& world, UserId user, const protocol::SnsBindGcm& device) {
  require(!device.token.empty() && device.token.size() <= kLongestToken && device.locale.size() <= kLongestLocale,
          kBadArguments);
  world.database.run("REPLACE INTO push_devices VALUES (?, ?, ?)", user, device.token, device.locale);
}

/// The sender is the one who is logged in, whatever nickname the request claims.
void tell(World& world, const std::optional<std::string>& userid, UserId sender, std::string_view news) {
  if (!userid) return;
  const UserId recipient = parseUserId(*userid);
  if (!world.database.query("SELECT 1 FROM push_devices WHERE user = ?", recipient).next()) return;
  base::log("[sns] to {}: player {} {}", recipient, sender, news);
}

}  // namespace

void installPushMessages(World& world) {
  world.database.define(
      "CREATE TABLE IF NOT EXISTS push_devices (user INTEGER PRIMARY KEY, token TEXT NOT NULL, locale TEXT NOT NULL)");

  Commands& commands = world.commands;
  commands.serve<protocol::SnsBindGcm>(
      [&world](UserId user, const auto& request) { bindDevice(world, user, request); });
  commands.serve<protocol::SnsPushRankup>(
      [&world](UserId user, const auto& request) { tell(world, request.userid, user, "has climbed the ranking"); });
  commands.serve<protocol::SnsPushBeyond>(
      [&world](UserId user, const auto& request) { tell(world, request.userid, user, "has overtaken you"); });
}

}  // namespace server
