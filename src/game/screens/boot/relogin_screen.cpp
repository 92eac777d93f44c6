/*
 * Tries the sign-ins that need no answer from the player first, and asks only when there are none.
 * The restored Facebook token, the remembered guest and the choice dialog are taken in that order,
 * and their paths meet in conclude(). Replies that carry an error get there through conclusion(),
 * which turns them into a yes or no.
 */
#include "game/screens/boot/relogin_screen.h"

#include "game/client/client.h"
#include "game/dialogs/dialogs.h"
#include "game/screens/boot/boot.h"
#include "game/screens/boot/sign_in.h"
#include "game/services/services.h"
#include "game/shell/record.h"

namespace rozu {

ReloginScreen::ReloginScreen(Boot& boot, base::Agent agent, routes::Relogin /*route*/)
    : boot_(boot), client_(boot.client), agent_(std::move(agent)) {
  boot_.overlay.showConnecting();
  client_.services.facebook.restore(agent_.guard([this](const std::string& token) {
    if (!token.empty()) {
      client_.services.facebook.FBLogin(token, conclusion());
    } else if (client_.record.getGuestAuth()) {
      resumeGuest();
    } else {
      offerChoice();
    }
  }));
}

void ReloginScreen::resumeGuest() {
  relogin(client_, agent_.guard([this](const std::optional<protocol::Error>& error) {
    if (error) return conclude(false);
    offerFacebookToGuest();
  }));
}

// The guest is already signed in at this point, so declining counts as a success and is reported
// as a guest login. Accepting leaves the outcome to bindFB.
void ReloginScreen::offerFacebookToGuest() {
  const auto bind = [this] { client_.services.facebook.bindFB(conclusion()); };
  const auto stayGuest = [this] {
    reportGuestLogin(client_);
    conclude(true);
  };
  client_.dialogs.open({.id = DialogId::FacebookOffer, .ok = bind, .cancel = stayGuest});
}

void ReloginScreen::offerChoice() {
  const auto withFacebook = [this] {
    Facebook& facebook = client_.services.facebook;
    facebook.login(
        agent_.guard([this, &facebook](const std::string& token) { facebook.FBLogin(token, conclusion()); }));
  };
  // Cancelling here means playing as a new guest. guest() reports its own success, so nothing is
  // reported here, unlike in stayGuest.
  const auto asGuest = [this] { guest(client_, conclusion()); };
  client_.dialogs.open({.id = DialogId::FacebookOffer, .ok = withFacebook, .cancel = asGuest});
}

OnDone ReloginScreen::conclusion() {
  return agent_.guard([this](const std::optional<protocol::Error>& error) { conclude(!error); });
}

void ReloginScreen::conclude(bool signedIn) {
  // The overlay is left up on success, because LocaleScreen goes on showing it.
  if (signedIn) return client_.navigator.load(routes::LoadingLocale{});
  boot_.overlay.hide();
  client_.dialogs.loginError();
}

}  // namespace rozu
