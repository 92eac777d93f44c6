#pragma once

#include <optional>
#include <string>

#include "protocol/fields.h"

namespace rozu {

/// The tips that the game asks for by name. The server sends further ids, such as those of the fouls: cast them.
enum class TipId {
  // The match (`gametips`).
  SELF_START = 101001,
  OTHER_START = 101002,
  SELF_TURN = 101003,
  OTHER_TURN = 101004,
  BALL0_INHOLE = 102001,
  SELF_FREE = 103001,
  OTHER_FREE = 103002,
  SELF_WIN = 104001,
  OTHER_WIN = 104002,
  SELF_LOSE = 104003,
  OpponentLeftMatch = 104004,
  WaitingForServer = 104005,
  TimeoutStroke = 105001,
  Solids = 106001,
  Stripes = 106002,
  Timeout = 106005,
  Connecting = 106019,

  // Short notices.
  OutOfChalks = 106007,
  HigherLevelRequired = 106008,
  ComingSoon = 106009,
  OpponentLeft = 106010,
  AvatarUpdated = 106011,
  CuePurchased = 106012,
  AvatarPurchased = 106013,
  BadPurchase = 106014,
  ChalksPurchased = 106015,
  CueChanged = 106020,
  CurrentlyEnabled = 106021,
  CurrentlyDisabled = 106022,
  PurchaseFailed = 106025,
  CuePurchaseFailed = 106026,
  AvatarPurchaseFailed = 106027,
  ChipPurchaseFailed = 106028,
  ChalkPurchaseFailed = 106029,
  LoginFailed = 106030,
  FriendAdded = 106031,
  OperationFailed = 106032,
  AwardFailed = 106033,
  ChipsPurchased = 106034,
  GemsPurchased = 106035,
  TicketPurchased = 106036,
  LevelUnreadable = 106037,

  /// Needs `TipArgs::achievement_id`.
  AchievementUnlocked = 106017,
};

/// A row of "res://data/config/tip.json".
struct TipDefinition {
  int id = 0;
  /// The track that plays it.
  int mode = 0;
  std::optional<std::string> font_word;
  /// A node of the banner that shows while it plays.
  std::optional<std::string> ccb_node;
  PROTOCOL_FIELDS(id, mode, font_word, ccb_node);
};

}  // namespace rozu
