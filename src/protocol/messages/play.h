#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/match_record.h"
#include "protocol/reply.h"

namespace protocol {

/// The `err` of a held application that its sender has withdrawn.
inline constexpr int kApplyCancelled = 21012;

/// The `err` codes with which "play.reline" says that the match is over. The first says that a stop of the server
/// ended it and returned the stakes.
inline constexpr int kMatchNotFound = 1005;
inline constexpr int kMatchEnded = 21005;
inline constexpr int kNotInMatch = 21011;

[[nodiscard]] inline bool meansMatchIsGone(const Error& error) {
  return error == kMatchNotFound || error == kMatchEnded || error == kNotInMatch;
}

using MatchReply = ReplyWith<MatchRecord>;

/// Asks for an opponent. The reply is held until there is one.
struct PlayApply {
  /// The club.
  int id = 0;
  /// Asks for the tutorial's computer opponent.
  Flag withRaduzu;
  PROTOCOL_REQUEST("play.apply", MatchReply, id, withRaduzu);
};

struct PlayCancelApply {
  /// The club.
  int id = 0;
  PROTOCOL_REQUEST("play.cancelApply", Reply, id);
};

/// Asks for a rematch. The reply is held until the opponent agrees.
struct PlayReapply {
  std::optional<std::string> serverid;
  Flag isAI;
  PROTOCOL_REQUEST("play.reapply", MatchReply, serverid, isAI);
};

/// Declines a rematch, or withdraws the request for one.
struct PlayCancel {
  std::optional<std::string> serverid;
  PROTOCOL_REQUEST("play.cancel", Reply, serverid);
};

/// Pushed when the opponent asks for a rematch.
struct OtherReplay {
  PROTOCOL_MESSAGE("play.otherReplay");
};

/// Pushed when the opponent declines the rematch or leaves.
struct CancelReplay {
  PROTOCOL_MESSAGE("play.cancelReplay");
};

/// Asks for the whole state of the running match.
struct PlayReline {
  std::optional<std::string> serverid;
  PROTOCOL_REQUEST("play.reline", MatchReply, serverid);
};

struct PlayGiveUp {
  std::optional<std::string> serverid;
  PROTOCOL_REQUEST("play.give_up", Reply, serverid);
};

/// Answered with `result`.
struct PlayFinish {
  std::optional<std::string> serverid;
  PROTOCOL_REQUEST("play.finish", Reply, serverid);
};

struct OnlineCounts {
  /// Players online, club 1 first.
  std::vector<int> data;
  PROTOCOL_FIELDS(data);

  /// 0 for a club that the list does not reach.
  [[nodiscard]] int inClub(int club) const {
    const auto index = static_cast<std::size_t>(club - 1);
    return index < data.size() ? data[index] : 0;
  }
};
using OnlineCountReply = ReplyWith<OnlineCounts>;

struct PlayGetClubOnlineCount {
  PROTOCOL_REQUEST("play.getClubOnlineCount", OnlineCountReply);
};

enum class RecordedStepType { Hit, FreeBall, End };
constexpr std::array<std::string_view, 3> wireNames(RecordedStepType) { return {"HIT", "FREE_BALL", "END"}; }

struct RecordedStep {
  /// Absent for a kind of step that this client does not know, and skips.
  std::optional<RecordedStepType> type;
  /// A shot, as in Hit.
  std::int32_t vigor = 0;
  std::int32_t rx = 0;
  std::int32_t ry = 0;
  std::int32_t tx = 0;
  std::int32_t ty = 0;
  /// Seconds that the aim takes to turn.
  std::optional<double> time;
  /// Where the cue ball is placed.
  std::int32_t x = 0;
  std::int32_t y = 0;
  PROTOCOL_FIELDS(type, vigor, rx, ry, tx, ty, time, x, y);
};

struct RecordedMatch {
  BallMap ball_fen{};
  /// Bit i is set when ball i is off the table.
  int ball_map_flag = 0;
  /// Who shoots first.
  int current = 0;
  std::vector<RecordedStep> action;
  PROTOCOL_FIELDS(ball_fen, ball_map_flag, current, action);
};
using RecordedMatchReply = ReplyWith<RecordedMatch>;

/// Fetches a recorded match for the developers' player.
struct PlayGetVideo {
  int userid = 430;
  PROTOCOL_REQUEST("play.get_video", RecordedMatchReply, userid);
};

}  // namespace protocol
