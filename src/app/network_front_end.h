#pragma once

#include "game/net/front_end.h"

namespace rozu {

struct Client;

/// Shows the network client's prompts with the game's dialogs, and takes the player where it asks.
class NetworkFrontEnd final : public NetworkPrompts, public NetworkScreens {
 public:
  /// Does not touch `client`, which may still be under construction.
  explicit NetworkFrontEnd(Client& client) : client_(client) {}

  void showNetworkDialog(NetworkDialog dialog, Action ok, Action cancel) override;
  void confirm(const NativeQuestion& question, Action yes, Action no) override;
  void showChallenge(ChallengeBanner banner, const protocol::PlayerRecord& challenger, int clubId, Action play,
                     Action reject) override;
  void showChallengeRefused() override;
  void showAchievementTip(int achievementId) override;
  void openEnergyShop(std::function<void(bool bought)> onClose) override;

  [[nodiscard]] std::string currentScreen() const override;
  void loadRelogin() override;
  void loadRelink() override;
  void loadMatchmaking(routes::Matchmaking route) override;
  void openLink(const std::string& url) override;
  void endProcess() override;

 private:
  Client& client_;
};

}  // namespace rozu
