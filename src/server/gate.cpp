#include "server/gate.h"

#include "protocol/messages/session.h"
#include "protocol/pack.h"

namespace server {

Service gateService(std::uint16_t gamePort, const Limits& limits, std::size_t maxLinks) {
  const auto answer = [gamePort](const std::shared_ptr<Link>& link) {
    // The game server listens where we do, so the address that reached us reaches it, whatever we are bound to.
    link->send(protocol::packPush(protocol::GateAnswer{.host = link->localAddress(), .port = gamePort}));
    link->finish();
    return nullptr;
  };
  return {.accept = answer,
          .idleLimit = std::chrono::seconds(5),
          .requestDeadline = limits.requestDeadline,
          .maxUnsentBytes = 1024,
          .maxLinks = maxLinks,
          .maxLinksPerAddress = limits.connectionsPerAddress,
          .maxUnfinishedBytes = limits.unfinishedRequestBytes};
}

}  // namespace server
