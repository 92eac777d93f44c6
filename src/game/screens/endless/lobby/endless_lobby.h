#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "game/screens/endless/energy_hearts.h"
#include "game/screens/endless/lobby/ranking_list.h"
#include "game/shell/routes/endless.h"

namespace rozu {

/// The way into the endless mode: the player's energy and best score, and the week's ranking among friends.
class EndlessLobby {
 public:
  EndlessLobby(Client& client, base::Agent agent, routes::EndlessLobby route);

 private:
  enum class Offer { Connect, Retry };

  void fitToView() const;
  void writeTexts() const;
  void writeName(const std::string& name) const;
  void slide(std::string_view action, std::function<void()> then) const;
  void arrive();
  void checkRateUs() const;
  void bindButtons();

  void updateList();
  /// Puts a message and a button where the ranking would be.
  void showBtt(Offer offer);
  void askToConnect();
  void login_facebook() const;
  void invite() const;

  void play_game();
  void launch(const HeartStart& heart) const;
  void openEnergyShop() const;
  void leave() const;

  /// Takes the touch lock. The answer releases it, and ignores its arguments.
  [[nodiscard]] auto lockUntilCalled() const {
    layout_.stage().lock();
    return [stage = layout_.stage()](auto&&...) { stage.unlock(); };
  }

  Client& client_;
  base::Agent agent_;
  routes::EndlessLobby route_;
  kivo::Layout layout_;
  EnergyHearts hearts_;
  RankingList ranking_;
  Offer offered_ = Offer::Connect;
};

}  // namespace rozu
