#pragma once

#include "game/shell/routes/route.h"

namespace rozu::routes {

/// Overlay: the shop.
struct Shop {
  enum class Tab { Cues = 1, Chalks, Chips, Avatars, Gems };

  static constexpr std::string_view kName = "ui.mode_shop";
  Tab mode = Tab::Cues;
  /// The player comes from the first-purchase offer, so it is not shown again.
  bool haveCharge = false;
  /// Hide what the shop covers, and show it again.
  Callback removeFatherBG;
  Callback addFatherBG;
  Callback onClose;
};

/// Overlay: advertises the first-purchase bonus, and leads to the shop's chips.
struct FirstPurchase {
  static constexpr std::string_view kName = "ui.mode_fristcharge";
  Callback onClose;
  /// The opener is a shop, so GET opens none.
  bool shop = false;
  /// Before `onClose`, if the player left by GET.
  Callback onGet = {};
};

/// Overlay: the six chip packs. What was bought is in the player record by the time it closes.
struct ChipTopUp {
  static constexpr std::string_view kName = "ui.mode_temporary_buychip";
  Callback onClose;
};

/// Overlay: the six gem packs.
struct GemTopUp {
  static constexpr std::string_view kName = "ui.mode_temporary_buygem";
  Callback onClose;
};

/// Overlay: lucky-spin tickets.
struct TicketShop {
  static constexpr std::string_view kName = "ui.mode_buyticket";
  Callback onClose;
};

/// Overlay: energy for the endless mode.
struct EnergyShop {
  static constexpr std::string_view kName = "ui.mode_energy_shop";
  /// Told whether energy was bought.
  Handler<bool> onClose;
  /// 2 opens the gem top-up over it at once.
  int layerid = 1;
};

/// Overlay that nothing opens: the six gem packs on a whole screen, with the first-purchase offer.
struct GemShop {
  static constexpr std::string_view kName = "ui.mode_buy_cny";
  Callback onClose;
};

/// Overlay that nothing opens: the same without the offer.
struct PlainGemShop {
  static constexpr std::string_view kName = "ui.mode_shop_energy";
  Callback onClose;
};

/// Overlay that nothing opens: Google Play or PayPal. Given neither callback, it sells the smallest chip pack.
struct PaymentChooser {
  static constexpr std::string_view kName = "ui.mode_dialog11";
  Callback google_payfor;
  Callback paypal_payfor;
};

}  // namespace rozu::routes
