#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/fields.h"

namespace protocol {

/// The `current_icon` that the client gives the tutorial opponent. It never travels.
inline constexpr int kRaduzuIcon = -1;
/// Built-in avatars are numbered from 1 to this.
inline constexpr int kAvatarCount = 10;

struct FacebookLocation {
  /// "City, Country".
  std::string name;
  PROTOCOL_FIELDS(name);
};

struct FacebookProfile {
  std::string id;
  std::optional<std::string> name;
  std::optional<FacebookLocation> location;
  PROTOCOL_FIELDS(id, name, location);
};

/// Club match statistics.
struct PlayStatistics {
  int win = 0;
  int total = 0;
  /// Clearances.
  int perfect = 0;
  /// Wins in a row.
  int win_con = 0;
  /// Balls potted.
  int inhole = 0;
  PROTOCOL_FIELDS(win, total, perfect, win_con, inhole);
};

/// The best endless scores of this week and the last.
struct WeeklyScore {
  int curscore = 0;
  int lastscore = 0;
  PROTOCOL_FIELDS(curscore, lastscore);
};

/// What anyone may know of a player.
struct PlayerRecord {
  /// The user id.
  std::string _id;
  /// A guest's is "*" and some digits.
  std::string nickname;
  std::optional<std::string> name;
  std::optional<std::string> fbid;
  std::optional<FacebookProfile> facebook;
  int level = 1;
  /// Chips.
  std::int64_t gold = 0;
  /// The avatar in use; 0 shows the Facebook picture or the default face.
  int current_icon = 0;
  int current_cue = 1;
  /// Lesson stars in all.
  int schoolstars = 0;
  /// Lesson pack to 1 once its cup is won.
  std::map<int, int> schoolaward;
  /// Only the first entry counts: see weeklyScore().
  std::vector<WeeklyScore> challengeScore;
  PlayStatistics info;
  /// A computer opponent, whose shots the other player's device works out.
  bool isAI = false;
  PROTOCOL_FIELDS(_id, nickname, name, fbid, facebook, level, gold, current_icon, current_cue, schoolstars, schoolaward,
                  challengeScore, info, isAI);

  [[nodiscard]] WeeklyScore weeklyScore() const;
  /// `fbid`, else the id of the Facebook profile.
  [[nodiscard]] std::optional<std::string> facebookId() const;
  /// `name`, else the Facebook name, else `nickname`; a guest's "*" is still in it.
  [[nodiscard]] const std::string& storedName() const;
};

/// What only the player knows, besides.
struct OwnRecord : PlayerRecord {
  /// Experience towards the next level.
  std::int64_t exp = 0;
  /// Gems.
  std::int64_t rmb = 0;
  /// Bought energy points, spent before the ones that grow back.
  int energy_ext = 0;
  /// Lucky spin tickets.
  int ticket = 0;
  /// Multiplier (2 or 3) to non-zero while that lucky spin offer runs.
  std::map<int, int> ticketmulti;
  /// Multiplier to the seconds left of its offer.
  std::map<int, double> ticketmultie;
  /// Chalk (1 to 3) to the number in stock.
  std::map<int, int> skill;
  /// Cue number to 1 when owned.
  std::map<int, int> cue;
  /// Avatar number to 1 when owned.
  std::map<int, int> icon;
  int current_face = 0;
  /// Tutorial step to true when done.
  std::map<int, bool> guide;
  /// Achievement id to 1 when earned, 0 once claimed.
  std::map<int, int> achievement;
  /// Lesson pack to 1 when open.
  std::map<int, int> schoolpack;
  /// Lesson id to 1 when its demonstration is bought.
  std::map<int, int> video;
  /// The user ids of the game friends.
  std::vector<std::string> friend_;
  /// Share awards granted so far.
  int fbShareAward = 0;
  PROTOCOL_EXTENDS(PlayerRecord, exp, rmb, energy_ext, ticket, ticketmulti, ticketmultie, skill, cue, icon,
                   current_face, guide, achievement, schoolpack, video, friend_, fbShareAward);

  /// How much the player has of `item`, as configurations and prizes name things: a counter ("gold", "rmb",
  /// "exp", "ticket", "energy_ext") or an entry of a table ("skill.1", "cue.9002", "icon.4", "video.7",
  /// "ticketmulti.2"). Nothing for any other name.
  [[nodiscard]] std::optional<std::int64_t> amountOf(std::string_view item) const;
  /// Adds `amount`, which may be negative, to `item`. False, and no change, if there is no such item.
  bool credit(std::string_view item, std::int64_t amount);
};

}  // namespace protocol
