/*
 * Feeds queued moves to the attached match from a frame callback, at most one a frame. `playNext`
 * drops what is outdated, waits for the pace and the running shot, and then plays the front.
 * `msgid_` is the highest number reached so far.
 */
#include "game/net/move_queue.h"

#include <algorithm>
#include <utility>

namespace rozu {

namespace {

constexpr base::Seconds kFirstDelay = 4;
constexpr base::Seconds kPace = 1;
/// Ticks do not add up to whole seconds exactly.
constexpr base::Seconds kClockSlack = 1e-6;
constexpr int kConnectingTip = 106019;

}  // namespace

MoveQueue::MoveQueue(const base::Agent& parent) : agent_(parent.child()) {
  agent_.onFrame([this](base::Seconds, base::Seconds) {
    if (match_ != nullptr && !paused_ && !queue_.empty()) playNext();
  });
}

void MoveQueue::initNetListener(AttachedMatch& match, const base::Agent& owner, std::int64_t msgid) {
  if (!owner.alive()) return;
  match_ = &match;
  ownerEnds_ = owner.onDestroy([this] { removeNetListener(); });
  paused_ = false;
  msgid_ = msgid;
  nextDispatch_ = agent_.time() + kFirstDelay;
}

void MoveQueue::removeNetListener() {
  match_ = nullptr;
  ownerEnds_.cancel();
  queue_.clear();
}

bool MoveQueue::holdsResult() const {
  return std::ranges::any_of(queue_, [](const QueuedMove& move) {
    return move.cmd == protocol::Win::kCommand || move.cmd == protocol::Lose::kCommand;
  });
}

void MoveQueue::add(QueuedMove move) {
  if (move.cmd == protocol::Playing::kCommand) catchUp();
  queue_.push_back(std::move(move));
}

// The player's turn clock is already running, so there is no time to watch a backlog.
void MoveQueue::catchUp() {
  // Leaves the newest move: of three waiting, two are dropped, and `add` then puts the `Playing`
  // message behind the third.
  bool ballsSkipped = false;
  for (; queue_.size() > 1; queue_.pop_front()) {
    const std::string_view cmd = queue_.front().cmd;
    ballsSkipped = ballsSkipped || cmd == protocol::Hit::kCommand || cmd == protocol::FreeBall::kCommand;
  }
  if (ballsSkipped && match_ != nullptr) match_->gameLockTip(kConnectingTip);
}

void MoveQueue::playNext() {
  // A move without a number takes the current one, so it never counts as outdated. With `msgid_`
  // at 10, a 9 is dropped and a 10 stays.
  const std::int64_t msgid = queue_.front().msgid.value_or(msgid_);
  if (msgid < msgid_) {
    queue_.pop_front();
    return;
  }
  msgid_ = msgid;
  if (agent_.time() + kClockSlack < nextDispatch_ || match_->status() == GameStatus::Action) return;

  // Taken out first, as playing it may empty the queue.
  const QueuedMove move = std::move(queue_.front());
  queue_.pop_front();
  // A move followed by one of its kind is dropped without touching the pace, so the next frame can
  // go straight on.
  if (!queue_.empty() && queue_.front().cmd == move.cmd) return;

  const bool expectsShot = match_->status() == GameStatus::Operate && match_->current() == protocol::kOpponent;
  if (move.cmd == protocol::Hit::kCommand && !expectsShot) {
    match_->reLine();
    return;
  }
  // Set before playing, so that a move which attaches a match anew keeps the longer first delay.
  nextDispatch_ = agent_.time() + kPace;
  move.play(*match_);
}

}  // namespace rozu
