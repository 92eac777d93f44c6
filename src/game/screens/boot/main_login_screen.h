#pragma once

#include "base/agent.h"
#include "engine/ui/layout/layout.h"
#include "game/shell/routes/boot.h"

namespace rozu {

struct Client;

/// The sign-in choice as it was first begun, on the same layout. Its ways in write to the log and do nothing more,
/// and nothing leads here.
class MainLoginScreen {
 public:
  MainLoginScreen(Client& client, base::Agent agent, routes::MainLogin route);

 private:
  base::Agent agent_;
  kivo::Layout layout_;
};

}  // namespace rozu
