/*
 * Answers the partner login with no token after the usual delay, having first told the player why.
 */
#include "game/services/sandbox/sandbox_phone.h"

namespace rozu::sandbox {

void SandboxPhone::VELMSDKLogin(OnToken onToken) {
  makeText("VELM ID is not available here. Play as a guest or with Facebook.");
  agent_.setTimeout(kLatency, [onToken = std::move(onToken)] { onToken(std::nullopt); });
}

}  // namespace rozu::sandbox
