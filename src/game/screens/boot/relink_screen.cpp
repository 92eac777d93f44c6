/*
 * Offers three sign-in buttons and brings them to one end. A tap locks the stage and starts a
 * login, and conclusion() then either loads the locale route or shows the error dialog, whose
 * callback unlocks the stage. A path that stops before conclusion() has to unlock it by itself.
 * After a success the lock stays, since the next screen takes over.
 */
#include "game/screens/boot/relink_screen.h"

#include "engine/ui/ui.h"
#include "game/client/client.h"
#include "game/dialogs/dialogs.h"
#include "game/screens/boot/boot.h"
#include "game/screens/boot/sign_in.h"
#include "game/services/analytics.h"
#include "game/services/services.h"
#include "game/shell/record.h"

namespace rozu {

RelinkScreen::RelinkScreen(Boot& boot, base::Agent agent, routes::Relink /*route*/)
    : client_(boot.client), agent_(std::move(agent)), layout_(client_.ui.load("mode_login_select", agent_)) {
  client_.analytics.setScreen("Login Main Screen");
  boot.overlay.hide();
  layout_.write("txt_idlogin", "VELM  ID", "mid24green");
  layout_.write("txt_fblogin", "FACEBOOK", "mid24blue1");
  layout_.write("txt_visitor", "GUEST", "mid28yellow");
  layout_.show("layer_move");
  layout_.registerSelectors({{"btt_idlogin", [this] { withPartnerId(); }},
                             {"btt_fblogin", [this] { withFacebook(); }},
                             {"btt_visitor", [this] { asGuest(); }}});
}

void RelinkScreen::withPartnerId() {
  layout_.stage().lock();
  client_.services.velmsdk.login(agent_.guard([this](const std::optional<std::string>& token) {
    // Without a token conclusion() is not reached, so the lock is undone here and no error dialog
    // comes up.
    if (!token) return layout_.stage().unlock();
    // VelmLogin fails for every token, so this path ends in the login error dialog.
    VelmLogin(*token, conclusion());
  }));
}

void RelinkScreen::withFacebook() {
  layout_.stage().lock();
  client_.analytics.sendEvent("Account Information", "Touch Facebook Button");
  client_.services.facebook.login(agent_.guard([this](const std::string& token) {
    if (!token.empty()) return client_.services.facebook.FBLogin(token, conclusion());
    client_.services.facebook.makeTestText("<提示> 没有token！");
    layout_.stage().unlock();
  }));
}

void RelinkScreen::asGuest() {
  layout_.stage().lock();
  client_.analytics.sendEvent("Account Information", "Touch Guest Button");
  // Without a remembered guest a new account is made, and guest() reports that by itself.
  // relogin() reports nothing, so its callback below does so before it concludes.
  if (!client_.record.getGuestAuth()) return guest(client_, conclusion());
  relogin(client_, [&client = client_, conclude = conclusion()](const std::optional<protocol::Error>& error) {
    if (!error) reportGuestLogin(client);
    conclude(error);
  });
}

OnDone RelinkScreen::conclusion() {
  return agent_.guard([this](const std::optional<protocol::Error>& error) {
    if (error) return client_.dialogs.loginError([this] { layout_.stage().unlock(); });
    client_.navigator.load(routes::LoadingLocale{});
  });
}

}  // namespace rozu
