#pragma once

#include <cstdint>
#include <deque>

#include "base/agent.h"
#include "game/net/attached_match.h"
#include "game/net/queued_move.h"

namespace rozu {

/// Holds the opponent's moves and the referee's verdicts, and plays them on the table in order: one a second, none in
/// the first four seconds, and none while a shot is running. Of equal moves in a row only the last is played.
class MoveQueue {
 public:
  explicit MoveQueue(const base::Agent& parent);
  MoveQueue(const MoveQueue&) = delete;
  MoveQueue& operator=(const MoveQueue&) = delete;

  /// Attaches `match` until `removeNetListener`, or until `owner` ends. What is queued stays, and messages numbered
  /// below `msgid` are skipped; so after a resynchronisation this call alone loses nothing that has come since.
  void initNetListener(AttachedMatch& match, const base::Agent& owner, std::int64_t msgid = 0);
  /// Detaches the match and empties the queue.
  void removeNetListener();
  /// The attached match, or null.
  [[nodiscard]] AttachedMatch* isNetListener() const { return match_; }

  /// Plays nothing until `resume` or the next `initNetListener`.
  void pause() { paused_ = true; }
  void resume() { paused_ = false; }
  /// Whether the match's win or loss waits to be played.
  [[nodiscard]] bool holdsResult() const;

  void add(QueuedMove move);
  void clear() { queue_.clear(); }

 private:
  void catchUp();
  void playNext();

  base::ScopedAgent agent_;
  AttachedMatch* match_ = nullptr;
  base::ScopedConnection ownerEnds_;
  std::deque<QueuedMove> queue_;
  bool paused_ = false;
  std::int64_t msgid_ = -1;
  base::Seconds nextDispatch_ = 0;
};

}  // namespace rozu
