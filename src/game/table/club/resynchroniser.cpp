#include "game/table/club/resynchroniser.h"

#include <algorithm>

#include "base/log.h"
#include "game/net/network.h"

namespace rozu {

namespace {

constexpr base::Seconds kFirstPause = 0.5;
constexpr base::Seconds kLongestPause = 8;
/// Answers of the server's own, other than "too often", before the match is given up for lost.
constexpr int kFailuresBeforeGivingUp = 4;
/// The server closes a link that has been silent for 5 minutes, and gives the match away a minute after its player
/// has gone, so past this no match is waiting any more.
constexpr base::Seconds kMatchWaitsFor = 6 * 60;

}  // namespace

void Resynchroniser::start() {
  if (gone_ || std::exchange(isRelining_, true)) return;
  unapplied_.remove();
  startedAt_ = agent_.time();
  started();
  retry_ = agent_.setTimeout(0, [this] { ask(); });
}

void Resynchroniser::ask() {
  const bool mayWait = agent_.time() - startedAt_ < kMatchWaitsFor;
  network_.play.reline(agent_.guard([this](const protocol::MatchReply& reply) { onReply(reply); }),
                       mayWait ? Patience::TimeOuts : Patience::None);
}

void Resynchroniser::onReply(const protocol::MatchReply& reply) {
  if (!reply.err) {
    isRelining_ = false;
    pause_ = 0;
    failures_ = 0;
    const protocol::MatchRecord& state = reply;
    network_.moves.pause();
    unapplied_ = agent_.child();
    answered(state, unapplied_.guard([this, state] { apply(state); }));
    return;
  }
  if (protocol::meansMatchIsGone(*reply.err)) {
    // A winner whose opponent has just given up must not be told that it was they who left.
    return end(*reply.err == protocol::kMatchNotFound ? returned : gone);
  }
  base::log("[match] cannot resynchronise: {}", reply.err->text());
  // A lost link, a refusal as too soon and a match that waits for the server's disk pass; any other failure counts.
  const std::optional<int> code = reply.err->code();
  const bool passes = !code || *code == protocol::kTooOften || *code == protocol::kNotStored;
  if (!passes && ++failures_ >= kFailuresBeforeGivingUp) {
    return end(failed);
  }
  pause_ = std::min(kLongestPause, pause_ == 0 ? kFirstPause : 2 * pause_);
  retry_ = agent_.setTimeout(pause_, [this] { ask(); });
}

void Resynchroniser::end(const base::Signal<>& outcome) {
  isRelining_ = false;
  gone_ = true;
  network_.moves.resume();
  if (!network_.moves.holdsResult()) outcome();
}

void Resynchroniser::apply(protocol::MatchRecord state) {
  // The server's clock has run on meanwhile.
  if (state.playingTime) state.playingTime = std::max(0.0, *state.playingTime - unapplied_.time());
  unapplied_.remove();
  network_.moves.initNetListener(match_, agent_, state.msgid.value_or(0));
  restart(state);
}

}  // namespace rozu
