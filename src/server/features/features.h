#pragma once

namespace server {

struct World;

// Every feature of the game server, one a line. `FEATURE(School)` stands for `void installSchool(World&)`, defined in
// a file of this folder, which creates the feature's tables and registers its commands. See docs/server.md.
#define SERVER_FEATURES(FEATURE) \
  FEATURE(Login)                 \
  FEATURE(Player)                \
  FEATURE(Guide)                 \
  FEATURE(FreeChips)             \
  FEATURE(Checkin)               \
  FEATURE(LuckySpin)             \
  FEATURE(Achievements)          \
  FEATURE(Mail)                  \
  FEATURE(School)                \
  FEATURE(Endless)               \
  FEATURE(Shop)                  \
  FEATURE(Matchmaking)           \
  FEATURE(Rematch)               \
  FEATURE(Moves)                 \
  FEATURE(Friends)               \
  FEATURE(FriendChallenge)       \
  FEATURE(Facebook)              \
  FEATURE(Recharge)              \
  FEATURE(RecordedMatch)         \
  FEATURE(PushMessages)          \
  /* end of the list */

#define SERVER_DECLARE_FEATURE(name) void install##name(World& world);
SERVER_FEATURES(SERVER_DECLARE_FEATURE)
#undef SERVER_DECLARE_FEATURE

/// What a friend search costs of its sender's pace, in turns: it reads a few thousand rows at most, where most requests
/// read one or two.
inline constexpr int kFriendSearchTurns = 10;
/// What an entry to a club's matchmaking costs, in turns: it may start a match and give up the one that its player was
/// in, reading and writing accounts and stakes, as much work as some five plain requests.
inline constexpr int kMatchEntryTurns = 5;

inline void installFeatures(World& world) {
#define SERVER_INSTALL_FEATURE(name) install##name(world);
  SERVER_FEATURES(SERVER_INSTALL_FEATURE)
#undef SERVER_INSTALL_FEATURE
}

}  // namespace server
