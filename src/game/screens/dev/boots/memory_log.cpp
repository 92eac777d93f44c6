/*
 * Hooks loggers into the files, resources and audio of the host, and listens for screens from the
 * root agent.
 */
#include "game/screens/dev/boots/memory_log.h"

#include <memory>
#include <set>
#include <string>

#include "base/log.h"
#include "engine/framework/engine.h"
#include "engine/host/files.h"
#include "engine/host/host.h"
#include "engine/host/memory_tally.h"
#include "engine/host/resources.h"
#include "game/client/client.h"
#include "game/shell/debug_switches.h"

namespace rozu {

void startMemoryLog(Client& client) {
  if (client.debugcfg.SILENCE_MEMORY) return;
  const auto toLog = [](std::string_view line) { base::log("{}", line); };
  client.host.files().addTrace(toLog);
  // Textures and sounds share one tally.
  const auto tally = std::make_shared<kivo::MemoryTally>(toLog);
  client.host.resources().setTrace(tally);
  client.host.audio().setTrace(tally);
  client.engine.root().listen(
      client.engine.director().enterModule,
      [seen = std::make_shared<std::set<std::string, std::less<>>>()](std::string_view name, const auto&) {
        if (seen->emplace(name).second) base::log("REQUIRE: {}", name);
      });
}

}  // namespace rozu
