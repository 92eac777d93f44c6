#pragma once

#include <optional>
#include <string>
#include <variant>

#include "protocol/fields.h"

namespace rozu {

/// The rows of the dialog catalogue, "res://data/config/dialogtip.json".
enum class DialogId {
  ReplayLevel = 4101,
  BuyVideo = 4201,
  NoEnergy = 4303,
  /// `ok` is LEAVE, `cancel` PLAY.
  LeaveMatch = 4305,
  ClubLocked = 4308,
  /// `ok` is LEAVE, `cancel` PLAY.
  LeaveGame = 4309,
  CannotBind = 4407,
  LoginFailed = 4408,
  MatchEnded = 4409,
  GameSettings = 4501,
  Resurrection = 4701,
  /// The caller supplies the title and the text.
  QuickBuy = 4703,
  NameTooLong = 4704,
  NameTooShort = 4705,
  NameRefused = 4706,
  NoNetwork = 5002,
  NewVersion = 5003,
  Maintenance = 5004,
  // These four are shown by the challenge banner.
  InvitedInGame = 6001,
  Invited = 6002,
  AcceptedInGame = 6003,
  Accepted = 6004,
  ChallengeRefused = 6005,
  DownloadRequired = 8001,
  Downloading = 8002,
  ConnectFacebook = 9001,
  /// `ok` is FACEBOOK, `cancel` LATER.
  FacebookOffer = 9003,
  /// `ok` is PLAY, `cancel` LEAVE.
  Quit = 10001,
  ConnectFacebookWide = 10002,
  Achievement = 11001,
  ChipsBought = 11002,
  GemsBought = 11003,
  SpinPrize = 12001,
  ChalkOffer = 12002,
  PurchaseBonus = 12003,
  LoginReward = 12004,
  /// `ok` is PayPal, `cancel` the store or the close button.
  PaymentChoice = 13001,
  /// `ok` is I LIKE IT, `ok1` ASK ME LATER, `cancel` NO THANKS.
  RateUs = 14001,
  PackDownload = 14002,
};

/// A row's layer: a number, or a word such as "friend".
using DialogLayer = std::variant<int, std::string>;

/// One row. Each button is both a node and a selector of the layout.
struct DialogDefinition {
  int id = 0;
  /// The layout, under "res://ani/ui/".
  std::string CCB;
  /// The in and out animation, under "res://data/action/".
  std::string action;
  /// The badge on the panel's top edge: a frame of the sheet ui_dialog, without prefix and extension.
  std::optional<std::string> emblem;
  /// Stays open, and in front, when the screen changes. Any other dialog then closes without a word.
  bool outlivesScreen = false;
  std::optional<std::string> font_title;
  std::optional<std::string> font_word;
  std::optional<std::string> txt_achivement_title;
  std::optional<std::string> yes;
  std::optional<std::string> yes1;
  std::optional<std::string> no;
  std::optional<std::string> exit;
  /// Of a challenge: which of the layout's banners shows it, and the words before the club's name. Of a row that the
  /// dialog scenes show: the number of its layer, or a word such as "friend".
  std::optional<DialogLayer> layer;
  std::optional<std::string> text;
  /// For the dialog scenes, in whose shared layout `layer` names the numbered layer: a background layer
  /// `layer_public_<n>` to show, a symbol to show, and whether a balance shows.
  std::optional<int> layer_bg;
  std::optional<std::string> ccb_node;
  bool layer_chip = false;
  /// `layer` when it is a number.
  [[nodiscard]] std::optional<int> layerNumber() const {
    const int* number = layer ? std::get_if<int>(&*layer) : nullptr;
    return number != nullptr ? std::optional(*number) : std::nullopt;
  }
  /// `layer` as the names of its symbols end, "5" of `layer_5`; empty without one.
  [[nodiscard]] std::string layerName() const {
    if (!layer) return {};
    return std::holds_alternative<int>(*layer) ? std::to_string(std::get<int>(*layer)) : std::get<std::string>(*layer);
  }

  PROTOCOL_FIELDS(id, CCB, action, emblem, outlivesScreen, font_title, font_word, txt_achivement_title, yes, yes1, no,
                  exit, layer, text, layer_bg, ccb_node, layer_chip);
};

}  // namespace rozu
