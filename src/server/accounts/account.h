#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "protocol/config/goods.h"

namespace server {

/// Travels as its decimal text.
using UserId = std::int64_t;

/// Milliseconds since the Unix epoch.
using Timestamp = std::int64_t;
inline constexpr Timestamp kMillisPerSecond = 1000;

/// The tutorial steps that mean something to the server.
inline constexpr int kFirstTableStep = 1;
inline constexpr int kFirstMatchStep = 15;

/// Numbers kept under numbers: chalks by kind, stars by lesson.
struct Holdings : std::map<std::int64_t, std::int64_t> {
  using map::map;

  /// 0 for a key that is absent.
  [[nodiscard]] std::int64_t of(std::int64_t key) const;
  [[nodiscard]] std::int64_t sum() const;
};

/// All that the player record is made from. A new member needs one more line in account_fields.h, and is then stored.
struct Account {
  UserId id = 0;
  /// A guest is "*" and digits until renamed.
  std::string nickname;
  Timestamp createdAt = 0;
  /// Empty until Facebook is bound.
  std::string facebookId;
  std::string facebookName;
  /// "City, Country".
  std::string facebookLocation;

  /// Chips, gems and lucky-spin tickets.
  std::int64_t gold = 0;
  std::int64_t rmb = 0;
  std::int64_t ticket = 0;

  std::int64_t level = 1;
  std::int64_t exp = 0;

  /// Energy refills by the clock and is full from this moment on.
  Timestamp energyFullAt = 0;
  std::int64_t energy_ext = 0;
  Timestamp drawGoldAt = 0;
  std::int64_t fbShareAward = 0;

  std::int64_t current_cue = protocol::kStarterCue;
  std::int64_t current_icon = 0;

  /// Club matches: won, played, won in a row, cleared in one visit; and balls potted in them.
  std::int64_t win = 0;
  std::int64_t total = 0;
  std::int64_t win_con = 0;
  std::int64_t perfect = 0;
  std::int64_t inhole = 0;

  /// The best endless scores of the ranking week `scoreWeek` and of the week before it.
  std::int64_t curscore = 0;
  std::int64_t lastscore = 0;
  std::int64_t scoreWeek = 0;

  /// Chalk number to count.
  Holdings skill;
  /// Each of these holds 1 under what is owned or done: cues, avatars, lesson videos, tutorial steps, lesson packs
  /// opened, packs with every star, and the user ids of friends.
  Holdings cue;
  Holdings icon;
  Holdings video;
  Holdings guide;
  Holdings schoolpack;
  Holdings schoolaward;
  Holdings friends;
  /// Lesson id to its best stars.
  Holdings schoolstar;
  /// Staged challenge level id to 1 once cleared, and to 0 while open. The first level is open without an entry.
  Holdings challenge;
  /// Achievement id to 1 while its reward waits, and to 0 once claimed.
  Holdings achievement;
  /// The lucky spin's factor, 2 or 3, to the Timestamp at which that offer ends.
  Holdings offerEndsAt;

  [[nodiscard]] std::int64_t& purse(protocol::Currency currency) {
    return currency == protocol::Currency::Chips ? gold : rmb;
  }

  /// Sets a member by its name, as scenarios do: ("level", "5"), ("nickname", "Ann"), ("skill.2", "10"),
  /// ("guide.14", "1"). False when there is no such member or the value does not suit it.
  [[nodiscard]] bool set(std::string_view field, std::string_view value);

  bool operator==(const Account&) const = default;
};

/// What "user.relogin" takes.
struct Credential {
  std::string uid;
  std::string authid;
};

}  // namespace server
