#include "game/screens/boot/relogin_screen.h"

#include "game/client/client.h"
#include "game/dialogs/dialogs.h"
#include "game/screens/boot/boot.h"
#include "game/screens/boot/sign_in.h"
#include "game/shell/record.h"

namespace rozu {

ReloginScreen::ReloginScreen(Boot& boot, base::Agent agent, routes::Relogin /*route*/)
    : boot_(boot), client_(boot.client), agent_(std::move(agent)) {
  boot_.overlay.showConnecting();
  const auto restored = agent_.guard([this](const std::optional<std::string>& token) {
    if (token) {
      FBLogin(client_, token, conclusion());
    } else if (client_.record.getGuestAuth()) {
      resumeGuest();
    } else {
      offerChoice();
    }
  });
  restored(std::nullopt);
}

void ReloginScreen::resumeGuest() {
  relogin(client_, agent_.guard([this](const std::optional<protocol::Error>& error) {
    if (error) return conclude(false);
    offerFacebookToGuest();
  }));
}

void ReloginScreen::offerFacebookToGuest() {
  const auto bind = [this] { conclude(false); };
  const auto stayGuest = [this] {
    reportGuestLogin(client_);
    conclude(true);
  };
  client_.dialogs.open({.id = DialogId::FacebookOffer, .ok = bind, .cancel = stayGuest});
}

void ReloginScreen::offerChoice() {
  const auto withFacebook = [this] { FBLogin(client_, std::nullopt, conclusion()); };
  const auto asGuest = [this] { guest(client_, conclusion()); };
  client_.dialogs.open({.id = DialogId::FacebookOffer, .ok = withFacebook, .cancel = asGuest});
}

OnDone ReloginScreen::conclusion() {
  return agent_.guard([this](const std::optional<protocol::Error>& error) { conclude(!error); });
}

void ReloginScreen::conclude(bool signedIn) {
  if (signedIn) return client_.navigator.load(routes::LoadingLocale{});
  boot_.overlay.hide();
  client_.dialogs.loginError();
}

}  // namespace rozu
