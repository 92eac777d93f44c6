#include "app/network_front_end.h"

#include "engine/host/host.h"
#include "game/client/client.h"
#include "game/shell/routes/boot.h"
#include "game/shell/routes/shop.h"

namespace rozu {

void NetworkFrontEnd::showNetworkDialog(NetworkDialog, Action, Action) {}

void NetworkFrontEnd::confirm(const NativeQuestion& question, Action yes, Action no) {
  client_.host.nativeViews().confirm({question.title, question.message, question.yes, question.no},
                                     [yes, no](bool accepted) { (accepted ? yes : no)(); });
}

void NetworkFrontEnd::showChallenge(ChallengeBanner, const protocol::PlayerRecord&, int, Action, Action) {}

void NetworkFrontEnd::showChallengeRefused() {}

void NetworkFrontEnd::showAchievementTip(int) {}

void NetworkFrontEnd::openEnergyShop(std::function<void(bool bought)> onClose) {
  client_.navigator.open(client_.navigator.currentAgent(), routes::EnergyShop{.onClose = std::move(onClose)});
}

std::string NetworkFrontEnd::currentScreen() const { return std::string(client_.navigator.currentName()); }

void NetworkFrontEnd::loadRelogin() { client_.navigator.load(routes::Relogin{}); }

void NetworkFrontEnd::loadRelink() { client_.navigator.load(routes::Relink{}); }

void NetworkFrontEnd::loadMatchmaking(routes::Matchmaking route) { client_.navigator.load(std::move(route)); }

void NetworkFrontEnd::openLink(const std::string& url) { client_.host.openUrl(url); }

void NetworkFrontEnd::endProcess() { client_.host.exit(); }

}  // namespace rozu
