#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "game/shell/routes/route.h"
#include "protocol/config/shop_catalogue.h"

// The screens that no road of play leads to: the staged challenge and the dialog scenes. The developer boot opens
// them by name.
namespace rozu::routes {

/// The staged challenge's chapters and levels, with the energy hearts.
struct ChallengeList {
  static constexpr std::string_view kName = "ui.mode_challenge";
};

/// One staged challenge level. The default is the first level of pack 1.
struct StagedChallenge {
  static constexpr std::string_view kName = "ui.mode_ingamechallenge";
  /// The pack, 0 to 4, and the level within it.
  int packageid = 1;
  int levelid = 1;
  /// The level's id in the server's level states.
  int id = 2;
  /// Its row in the level list. A row that does not hold this level is looked up by pack and level.
  int listindex = 3;
  /// The screen loads itself again.
  bool replay = false;
};

/// The six first levels of one pack, as a grid of buttons.
struct ChallengePacks {
  static constexpr std::string_view kName = "ui.mode_challengein";
  int packageid = 1;
};

/// Overlay: a row of the dialog catalogue in the shared layout of numbered layers.
struct DialogScene {
  static constexpr std::string_view kName = "ui.mode_dialog";
  /// Of the dialog catalogue: 4303 is "NOT ENERGY".
  int id = 4303;
  /// Just after the layout is built; when it is filled in; once its buttons answer.
  Callback pre;
  Callback load;
  Callback run;
  Callback ok;
  Callback cancel;
  /// In place of `ok`: the dialog stays until `done` is called without an error, and then runs `after`.
  std::function<void(std::function<void(bool error, Callback after)> done)> waitOk;
  std::optional<std::string> font_word;
  std::optional<std::string> font_title;
  /// "gold" shows the chips' picture and balance.
  std::string money;
  bool isChip = false;
  /// The price on the buy button: `num`, else the `cost` of the goods.
  std::optional<std::int64_t> num;
  std::optional<protocol::Goods> price;
  int achievementid = 0;
};

/// Overlay: the reduced form, for messages about the network.
struct NetworkDialogScene : DialogScene {
  static constexpr std::string_view kName = "ui.mode_dialognetwork";
};

}  // namespace rozu::routes
