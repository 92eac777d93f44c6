#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "physics/stroke.h"
#include "protocol/match_record.h"
#include "protocol/reply.h"

namespace protocol {

// What the shooter does. Each goes to the server as a MoveRequest and on to the other player as a MovePush.

/// The shot. Everything is 16.16 fixed point.
struct Hit {
  /// The power. A computer's may have a fraction, which `stroke` drops.
  double vigor = 0;
  /// The aim, a unit vector with y up.
  std::int32_t rx = 0;
  std::int32_t ry = 0;
  /// The spin.
  std::int32_t tx = 0;
  std::int32_t ty = 0;
  /// Where the cue ball stood, in physics units.
  std::int32_t px = 0;
  std::int32_t py = 0;
  PROTOCOL_MESSAGE("play.hit", vigor, rx, ry, tx, ty, px, py);

  /// What both tables and the referee hand to the physics. `vigor` must have been checked for its range.
  [[nodiscard]] physics::Stroke stroke() const { return {static_cast<physics::Fixed>(vigor), rx, ry, tx, ty}; }
};

/// The cue ball placed by hand, in physics units.
struct FreeBall {
  std::int32_t x = 0;
  std::int32_t y = 0;
  PROTOCOL_MESSAGE("play.free_ball", x, y);
};

/// The spin dot's offset in disc pixels, -150 to 150, y down.
struct TechBall {
  std::int32_t x = 0;
  std::int32_t y = 0;
  PROTOCOL_MESSAGE("play.tech_ball", x, y);
};

/// The aim, a 16.16 unit vector with y up.
struct MoveSubline {
  std::int32_t x = 0;
  std::int32_t y = 0;
  PROTOCOL_MESSAGE("play.move_subline", x, y);
};

/// A chalk, 1 to 3.
struct UseSkill {
  int id = 0;
  PROTOCOL_MESSAGE("play.use_skill", id);
};

/// The called ball, 1 to 15.
struct SelectBall {
  int id = 0;
  PROTOCOL_MESSAGE("play.select_ball", id);
};

/// The called pocket, counted from 1.
struct SelectHole {
  int id = 0;
  PROTOCOL_MESSAGE("play.select_hole", id);
};

/// A chat phrase, 1 to 12. Either player may talk, and it is pushed as it is, outside the order of the moves.
struct Talk {
  int id = 0;
  PROTOCOL_MESSAGE("play.talk", id);
};

// What the referee says, each pushed as a MovePush.

/// Why the turn is as it is.
enum class TurnDetail { Foul, Select, Continue, Turn, Start };
constexpr std::array<std::string_view, 5> wireNames(TurnDetail) {
  return {"foul", "select", "continue", "turn", "start"};
}

/// The table after a shot or a time-out.
struct Verdict : MatchState {
  /// When absent the state is applied and the turn stays as it is.
  std::optional<TurnDetail> detail;
  /// The tip id of a foul.
  std::optional<int> id;
  PROTOCOL_EXTENDS(MatchState, detail, id);
};

/// The receiver shoots next.
struct Playing : Verdict {
  static constexpr std::string_view kCommand = "play.playing";
};

/// The receiver's opponent shoots next.
struct Looking : Verdict {
  static constexpr std::string_view kCommand = "play.looking";
};

struct Win {
  PROTOCOL_MESSAGE("play.win");
};

struct Lose {
  PROTOCOL_MESSAGE("play.lose");
};

/// The answer to a shot.
struct HitPlayed {
  /// The stroke as the referee played it, and as the shooter's table must play it too: the one sent, but for a break,
  /// which the referee varies a little. Absent for a shot made for the computer, which is dropped.
  std::optional<Hit> played;
  PROTOCOL_FIELDS(played);
};
using HitReply = ReplyWith<HitPlayed>;

template <class Move>
struct AnswerToMove {
  using type = Reply;
};
template <>
struct AnswerToMove<Hit> {
  using type = HitReply;
};

/// Answered with `result`; a refusal has `err` as well.
template <class Move>
struct MoveRequest : Move {
  std::optional<std::string> serverid;
  /// Made for the computer opponent. The server plays the computer itself: it answers such an aim or shot and drops it.
  bool isAI = false;
  using Answer = typename AnswerToMove<Move>::type;
  PROTOCOL_EXTENDS(Move, serverid, isAI);
};

template <class Move>
struct MovePush : Move {
  /// Rises through a match.
  std::int64_t msgid = 0;
  PROTOCOL_EXTENDS(Move, msgid);
};

}  // namespace protocol
