#include "game/screens/boot/main_login_screen.h"

#include "base/log.h"
#include "engine/ui/ui.h"
#include "game/client/client.h"

namespace rozu {

MainLoginScreen::MainLoginScreen(Client& client, base::Agent agent, routes::MainLogin /*route*/)
    : agent_(std::move(agent)), layout_(client.ui.load("mode_login_select", agent_)) {
  layout_.show("layer_move");
  // The layout has no way to register an account, so that one is never heard.
  layout_.registerSelectors({{"btt_idlogin", [] { base::log("mainlogin: account login"); }},
                             {"btt_fblogin", [] { base::log("mainlogin: Facebook login"); }},
                             {"btt_visitor", [] { base::log("mainlogin: play directly"); }}});
}

}  // namespace rozu
