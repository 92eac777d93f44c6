/*
 * Turns the requests of the services into dialogs and screens of the game client. Every method
 * goes through the stored reference, so none may be called until that client has been built.
 */
#include "app/service_screens.h"

#include "game/client/client.h"
#include "game/dialogs/dialogs.h"
#include "game/shell/routes/boot.h"

namespace rozu {

void ServiceScreens::showCannotBind(Action ok, Action cancel) {
  client_.dialogs.open({.id = DialogId::CannotBind, .ok = std::move(ok), .cancel = std::move(cancel)});
}

void ServiceScreens::fbLoginError() { client_.dialogs.loginError(); }

void ServiceScreens::loadLocale() { client_.navigator.load(routes::LoadingLocale{}); }

void ServiceScreens::loadRelink() { client_.navigator.load(routes::Relink{}); }

base::Agent ServiceScreens::screenAgent() const { return client_.navigator.currentAgent(); }

}  // namespace rozu
