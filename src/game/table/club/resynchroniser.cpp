#include "game/table/club/resynchroniser.h"

#include <algorithm>

#include "base/log.h"
#include "game/net/network.h"

namespace rozu {

void Resynchroniser::start() {
  if (gone_ || std::exchange(isRelining_, true)) return;
  unapplied_.remove();
  agent_.setTimeout(
      0, [this] { network_.play.reline(agent_.guard([this](const protocol::MatchReply& reply) { onReply(reply); })); });
}

void Resynchroniser::onReply(const protocol::MatchReply& reply) {
  isRelining_ = false;
  if (!reply.err) {
    const protocol::MatchRecord& state = reply;
    network_.moves.pause();
    unapplied_ = agent_.child();
    answered(state, unapplied_.guard([this, state] { apply(state); }));
  } else if (protocol::meansMatchIsGone(*reply.err)) {
    gone_ = true;
    network_.moves.resume();
    // A winner whose opponent has just given up must not be told that it was they who left.
    if (network_.moves.holdsResult()) return;
    *reply.err == protocol::kMatchNotFound ? returned() : gone();
  } else {
    base::log("[match] cannot resynchronise: {}", reply.err->text());
    start();
  }
}

void Resynchroniser::apply(protocol::MatchRecord state) {
  // The server's clock has run on meanwhile.
  if (state.playingTime) state.playingTime = std::max(0.0, *state.playingTime - unapplied_.time());
  unapplied_.remove();
  network_.moves.initNetListener(match_, agent_, state.msgid.value_or(0));
  restart(state);
}

}  // namespace rozu
