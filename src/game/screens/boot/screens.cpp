#include "game/screens/boot/screens.h"

#include "game/client/client.h"
#include "game/screens/boot/check_update_screen.h"
#include "game/screens/boot/launch_screens.h"

namespace rozu {

void addBootScreens(Client& client) {
  Navigator& navigator = client.navigator;
  navigator.addScreen<routes::Prelauncher, PrelauncherScreen>(client);
  navigator.addScreen<routes::Logo, LogoScreen>(client);
  navigator.addScreen<routes::Launcher, LauncherScreen>(client);
  navigator.addScreen<routes::CheckUpdate, CheckUpdateScreen>(client);
}

}  // namespace rozu
