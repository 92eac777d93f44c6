#pragma once

#include "base/agent.h"
#include "engine/host/node.h"
#include "game/shell/routes/boot.h"

namespace rozu {

struct Client;

/// The first update stage: refreshes the launcher's own files behind a spinner that needs none of them.
class PrelauncherScreen {
 public:
  PrelauncherScreen(Client& client, base::Agent agent, routes::Prelauncher route);

 private:
  void showSpinner();
  void update();
  void handOver();

  Client& client_;
  base::Agent agent_;
};

/// The engine's logo fades in, stands for a second and fades out.
class LogoScreen {
 public:
  LogoScreen(Client& client, base::Agent agent, routes::Logo route);

 private:
  void fadeIn();
  void fadeOut();

  Client& client_;
  base::Agent agent_;
  kivo::Node logo_;
};

/// Puts up the shared background and has the server check the client's version.
class LauncherScreen {
 public:
  LauncherScreen(Client& client, base::Agent agent, routes::Launcher route);

 private:
  void checkVersion();

  Client& client_;
  base::Agent agent_;
};

}  // namespace rozu
