#pragma once

#include <optional>

#include "game/shell/routes/route.h"
#include "protocol/match_record.h"
#include "protocol/reply.h"

namespace rozu {

/// One club or friend match on its way from the matchmaking to the table and back.
struct ClubMatchData : protocol::MatchRecord {
  std::int64_t prizepool = 0;
  /// Started from the club tutorial.
  bool raduzu = false;
  bool withfriend = false;
  bool isWiner = false;
  /// The level that the match lifted the player to.
  std::optional<int> levelup;
};

namespace routes {

/// The carousel of clubs.
struct ClubLobby {
  static constexpr std::string_view kName = "ui.mode_globalclub";
  int clubIndex = 1;
  /// The focused card stands at once instead of dropping in.
  bool noAction = false;
  /// The tutor invites the player to the first match.
  bool guide14 = false;
};

/// Looks for an opponent; with `friendGame` accepts a challenge, and with `finished` offers the rematch.
struct Matchmaking {
  struct FriendGame {
    protocol::PlayerRecord player;
    /// Sends the acceptance and answers with the match's start.
    std::function<void(std::function<void(const protocol::ReplyWith<protocol::MatchRecord>&)>)> apply;
    /// Declines it instead, as the banner's other button does.
    std::function<void()> reject;
  };

  static constexpr std::string_view kName = "ui.mode_randomplayer1";
  int clubIndex = 1;
  bool raduzu = false;
  std::optional<FriendGame> friendGame;
  std::optional<ClubMatchData> finished;
};

struct ClubMatch {
  static constexpr std::string_view kName = "ui.mode_ingame";
  ClubMatchData match;
};

/// Announces the level and the achievements that a match earned, then goes on to the rematch.
struct LevelUp {
  static constexpr std::string_view kName = "ui.mode_level_up";
  ClubMatchData match;
};

}  // namespace routes
}  // namespace rozu
