#pragma once

#include <string>

#include "base/agent.h"
#include "engine/ui/layout/layout.h"

namespace rozu {

struct Client;

/// "01:15". The minutes grow past two digits.
[[nodiscard]] std::string countdownText(base::Seconds left);

/// The lobby's free-chip button with its countdown. An account without Facebook is shown the bind button instead.
class FreeChips {
 public:
  FreeChips(Client& client, base::Agent agent, kivo::Layout lobby);
  FreeChips(const FreeChips&) = delete;
  FreeChips& operator=(const FreeChips&) = delete;

  /// Asks for the chips if they are due and not asked for already.
  void draw();

 private:
  void updateDraw() const;

  Client& client_;
  base::Agent agent_;
  kivo::Layout lobby_;
  bool pending_ = false;
};

}  // namespace rozu
