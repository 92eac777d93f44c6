/*
 * Pairs each boot route with the screen that serves it and with the object that the screen's
 * constructor receives. Some screens need only the client, while others share one Boot.
 */
#include "game/screens/boot/screens.h"

#include "engine/framework/engine.h"
#include "game/client/client.h"
#include "game/screens/boot/boot.h"
#include "game/screens/boot/check_update_screen.h"
#include "game/screens/boot/launch_screens.h"
#include "game/screens/boot/loading_screen.h"
#include "game/screens/boot/locale_screen.h"
#include "game/screens/boot/main_login_screen.h"
#include "game/screens/boot/relink_screen.h"
#include "game/screens/boot/relogin_screen.h"

namespace rozu {

void addBootScreens(Client& client) {
  Navigator& navigator = client.navigator;
  navigator.addScreen<routes::Prelauncher, PrelauncherScreen>(client);
  navigator.addScreen<routes::Logo, LogoScreen>(client);
  navigator.addScreen<routes::Launcher, LauncherScreen>(client);
  navigator.addScreen<routes::CheckUpdate, CheckUpdateScreen>(client);

  // Made under the engine's root and not by a screen, because the screens below keep references to
  // it and pass on its state, such as the overlay, from one to the next. It has to exist before
  // they are added.
  Boot& boot = client.engine.root().make<Boot>(client);
  navigator.addScreen<routes::LoadingMain, LoadingScreen>(boot);
  navigator.addScreen<routes::Relogin, ReloginScreen>(boot);
  navigator.addScreen<routes::LoadingLocale, LocaleScreen>(boot);
  navigator.addScreen<routes::Relink, RelinkScreen>(boot);
  navigator.addScreen<routes::MainLogin, MainLoginScreen>(client);
}

}  // namespace rozu
