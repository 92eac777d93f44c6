#include "app/network_front_end.h"

#include "engine/host/host.h"
#include "game/client/client.h"
#include "game/dialogs/challenge_banner.h"
#include "game/dialogs/dialogs.h"
#include "game/dialogs/tips.h"
#include "game/shell/routes/boot.h"
#include "game/shell/routes/shop.h"

namespace rozu {

void NetworkFrontEnd::showNetworkDialog(NetworkDialog dialog, Action ok, Action cancel) {
  client_.dialogs.openNetworkDialog(static_cast<DialogId>(dialog), std::move(ok), std::move(cancel));
}

void NetworkFrontEnd::confirm(const NativeQuestion& question, Action yes, Action no) {
  client_.host.nativeViews().confirm({question.title, question.message, question.yes, question.no},
                                     [yes, no](bool accepted) { (accepted ? yes : no)(); });
}

void NetworkFrontEnd::showChallenge(ChallengeBanner banner, const protocol::PlayerRecord& challenger, int clubId,
                                    Action play, Action reject) {
  showChallengeBanner(
      client_.dialogs, client_.host.root(), challenger,
      {.id = static_cast<DialogId>(banner), .clubId = clubId, .ok = std::move(play), .cancel = std::move(reject)});
}

void NetworkFrontEnd::showChallengeRefused() { client_.dialogs.open({.id = DialogId::ChallengeRefused}); }

void NetworkFrontEnd::showAchievementTip(int achievementId) {
  client_.tips.show(TipId::AchievementUnlocked, {.achievement_id = achievementId});
}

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
