#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "base/agent.h"
#include "engine/ui/layout/layout.h"
#include "game/dialogs/nickname.h"
#include "game/shell/routes/shop.h"

namespace rozu {

struct Client;

/// The player's face, level and balances above a menu, and the ways to the player card and the shop.
///
///     bar_ = &TopBar::open(client_, agent_, {lock, unlock, layout_.node("layer_bg")}, [this] { barBuilt(); });
class TopBar {
 public:
  /// What the bar needs of the screen under it.
  struct Father {
    /// These must lock and unlock the bar's `stage()` along with the screen's own.
    std::function<void()> lockCCB;
    std::function<void()> unlockCCB;
    /// Hidden while the cue shop covers it.
    kivo::Node layer_bg;
  };

  /// The bar lives on a child of `opener`. `onBuilt` runs on the next frame, as the bar starts to slide in.
  static TopBar& open(Client& client, const base::Agent& opener, Father father, std::function<void()> onBuilt = {});

  TopBar(Client& client, base::Agent agent, Father father, std::function<void()> onBuilt);
  TopBar(const TopBar&) = delete;
  TopBar& operator=(const TopBar&) = delete;

  [[nodiscard]] kivo::Stage stage() const { return layout_.stage(); }

  /// For the rest of the bar's life.
  void disableButtons() const;
  /// Stops following the player's record and slides out.
  void leave();

 private:
  void fitScreen() const;
  void slideIn();
  void goLive();

  void updateView();
  void showNickname();
  void countUp(std::string_view text, std::int64_t& shown, std::int64_t balance) const;
  void twinkle(std::string_view button, int star, base::Seconds delay);

  void openPlayerCard();
  void openShop(routes::Shop::Tab tab, std::string_view event) const;

  Client& client_;
  base::Agent agent_;
  Father father_;
  kivo::Layout layout_;
  kivo::Action twinkle_;
  FBNick nickname_;
  double expHome_ = 0;
  double restingY_ = 0;
  base::ScopedConnection slide_;
  base::Connection listening_;
};

}  // namespace rozu
