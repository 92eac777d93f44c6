/*
 * Carries out the network client's requests through the dialogs, tips, navigator and host of the
 * game client, and hands the player's answers back through callbacks. Most methods pass a request
 * straight on. A friend's challenge may have to wait: it is held while the player is signing in,
 * then shown or cancelled. No method may be called before the client behind the reference is
 * built.
 */
#include "app/network_front_end.h"

#include "engine/framework/engine.h"
#include "engine/host/host.h"
#include "game/client/client.h"
#include "game/dialogs/challenge_banner.h"
#include "game/dialogs/dialogs.h"
#include "game/dialogs/tips.h"
#include "game/shell/routes/boot.h"
#include "game/shell/routes/shop.h"

namespace rozu {
namespace {

/// As long as its banner would have waited for an answer.
constexpr base::Seconds kLongestChallengeDelay = 30;

/// On these screens there is no player yet who could be taken to a table.
bool isSignInScreen(std::string_view screen) {
  return screen == routes::Relogin::kName || screen == routes::LoadingLocale::kName || screen == routes::Relink::kName;
}

/// Keeps the banner up until it is answered or its player has gone.
void showBanner(Client& client, const protocol::PlayerRecord& challenger, FriendChallenge challenge) {
  const base::Agent banner = showChallengeBanner(client.dialogs, client.host.root(), challenger, std::move(challenge));
  // The listener belongs to the banner's own agent, so it goes away with the banner however that
  // ends.
  banner.listen(client.engine.director().enteringModule, [banner](std::string_view screen) {
    if (isSignInScreen(screen)) banner.remove();
  });
}

}  // namespace

void NetworkFrontEnd::showNetworkDialog(NetworkDialog dialog, Action ok, Action cancel) {
  // The cast carries the number over unchanged, so the values of NetworkDialog must match those of
  // DialogId. The same holds for ChallengeBanner below.
  client_.dialogs.openNetworkDialog(static_cast<DialogId>(dialog), std::move(ok), std::move(cancel));
}

void NetworkFrontEnd::confirm(const NativeQuestion& question, Action yes, Action no) {
  // The callbacks are copied into the lambda because the parameters are gone once this call
  // returns. Each answer runs just one of them.
  client_.host.nativeViews().confirm({question.title, question.message, question.yes, question.no},
                                     [yes, no](bool accepted) { (accepted ? yes : no)(); });
}

void NetworkFrontEnd::showChallenge(ChallengeBanner banner, const protocol::PlayerRecord& challenger, int clubId,
                                    Action play, Action reject) {
  const FriendChallenge challenge{
      .id = static_cast<DialogId>(banner), .clubId = clubId, .ok = std::move(play), .cancel = std::move(reject)};
  // A child agent serves as the waiting loop. Its clock starts at 0, so `waited` is the time since
  // the challenge came in, without pauses.
  const base::Agent waiting = client_.host.root().child();
  waiting.onFrame([this, waiting, challenger, challenge](base::Seconds waited, base::Seconds) {
    const bool signedIn = !isSignInScreen(client_.navigator.currentName());
    // A player who finishes signing in after 12 seconds gets the banner on the next frame. One
    // still signing in at 30 seconds falls through, and the challenge is cancelled.
    if (!signedIn && waited < kLongestChallengeDelay) return;
    // Removed first so that the loop cannot run again. The captured values stay usable below,
    // since a removed agent's listeners are freed only at the end of the frame.
    waiting.remove();
    signedIn ? showBanner(client_, challenger, challenge) : challenge.cancel();
  });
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
