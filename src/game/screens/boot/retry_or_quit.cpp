/*
 * Sends one failure to the log and to analytics, then lets the answer to a native dialog choose
 * between the given retry and leaving the game.
 */
#include "game/screens/boot/retry_or_quit.h"

#include "base/log.h"
#include "engine/host/host.h"
#include "game/client/client.h"
#include "game/services/analytics.h"

namespace rozu {

void offerRetryOrQuit(Client& client, std::string_view step, const std::string& error, std::string retryCaption,
                      std::function<void()> retry) {
  base::log("{} failed: {}", step, error);
  client.analytics.sendEvent("Launcher", step, "err:" + error);
  // The answer can come after this function has returned, so the callback owns `retry` and refers
  // only to the host, not to the arguments.
  client.host.nativeViews().confirm({.title = "Error",
                                     .message = "Connect failed,\ncheck you net and retry?",
                                     .accept = std::move(retryCaption),
                                     .decline = "Cancel"},
                                    [&host = client.host, retry = std::move(retry)](bool accepted) {
                                      if (accepted) {
                                        // Calling an empty std::function throws, so callers must
                                        // pass a real one.
                                        retry();
                                      } else {
                                        host.exit();
                                      }
                                    });
}

}  // namespace rozu
