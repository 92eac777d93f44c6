#include "game/services/sandbox/notifications.h"

namespace rozu::sandbox {

void Notifications::registerDevice(OnRegistered onResult) {
  agent_.setTimeout(kLatency, [this, onResult = std::move(onResult)] {
    token_ = "sandbox-device";
    onResult(std::nullopt, *token_);
  });
}

std::optional<std::string> Notifications::getFutureActionJson() {
  auto action = environment_.files.read(kLaunchActionUri);
  // One that cannot be taken away would be carried out again and again.
  if (action && environment_.files.remove(kLaunchActionUri)) return std::nullopt;
  return action;
}

}  // namespace rozu::sandbox
