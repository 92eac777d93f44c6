#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace rozu {

struct Client;

/// Reports that a step of the start-up failed, and asks in the host's own dialog whether to try it again. Declining
/// ends the game.
void offerRetryOrQuit(Client& client, std::string_view step, const std::string& error, std::string retryCaption,
                      std::function<void()> retry);

}  // namespace rozu
