/*
 * Maps single key presses to prompts, a screen and a closed connection, using fixed sample ids
 * where a prompt needs an achievement. The returned connection is what the caller cancels to stop
 * listening. `client` is captured by reference and must outlive it.
 */
#include "game/screens/lobby/developer_keys.h"

#include "engine/host/host.h"
#include "game/client/client.h"
#include "game/client/rate_us.h"
#include "game/dialogs/dialogs.h"
#include "game/dialogs/tips.h"
#include "game/net/network.h"
#include "game/shell/configurations.h"

namespace rozu {
namespace {

constexpr int kToastSample = 11;
constexpr int kDialogSample = 12;

void showAchievementDialog(Client& client) {
  const protocol::Achievement* sample = client.configs.achievement().find(kDialogSample);
  // Without the sample in the configuration no dialog opens.
  if (sample == nullptr) return;
  client.dialogs.open({.id = DialogId::Achievement,
                       .font_word = sample->txt_describe,
                       .txt_achivement_title = sample->txt_levelname,
                       .achievementid = sample->id});
}

}  // namespace

base::Connection listenToDeveloperKeys(Client& client, const base::Agent& agent, std::function<void()> unlockLobby) {
  return agent.listen(client.host.input().key, [&client, unlock = std::move(unlockLobby)](const kivo::KeyReport& key) {
    // Releases are ignored, so a press and its release act once.
    if (!key.down) return;
    if (key.name == "I") client.navigator.visit("ui.mode_moveball");
    if (key.name == "U") client.tips.show(TipId::AchievementUnlocked, {.achievement_id = kToastSample});
    if (key.name == "W") client.rateUs.ask(RateUs::Rule::WinStreak);
    if (key.name == "E") showAchievementDialog(client);
    // Both answers run the same unlock, so the lobby is released however the dialog is answered.
    if (key.name == "Z") client.dialogs.open({.id = DialogId::PackDownload, .ok = unlock, .cancel = unlock});
    if (key.name == "T") client.network.session.closeConnection();
  });
}

}  // namespace rozu
