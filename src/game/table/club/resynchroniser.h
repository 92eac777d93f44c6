#pragma once

#include <functional>

#include "base/agent.h"
#include "protocol/messages/play.h"

namespace rozu {

class AttachedMatch;
class Network;

/// Fetches the whole state of a match whose table can no longer be trusted, and puts the move queue back in step with
/// that state. It asks again after a pause that grows with each failure; when the server fails to tell the state
/// time after time, the match is given up for lost. While the match may still wait for its player, a server that does
/// not answer in time is asked again without troubling the player; after that, the player is asked to retry.
class Resynchroniser {
 public:
  /// `agent` is the one that `match` is attached with.
  Resynchroniser(base::Agent agent, Network& network, AttachedMatch& match)
      : agent_(std::move(agent)), network_(network), match_(match) {}
  Resynchroniser(const Resynchroniser&) = delete;
  Resynchroniser& operator=(const Resynchroniser&) = delete;

  /// Joins a request that is outstanding, and drops an answer that has not been applied yet.
  void start();
  [[nodiscard]] bool isUnderway() const { return isRelining_ || unapplied_.alive(); }
  /// From the start until an answer has come that ends the asking.
  [[nodiscard]] bool awaitsAnswer() const { return isRelining_; }

  /// A new round of asking has begun.
  base::Signal<> started;
  /// (state, apply). The queue keeps what arrives until `apply` is called, which fires `restart`.
  base::Signal<const protocol::MatchRecord&, std::function<void()>> answered;
  base::Signal<const protocol::MatchRecord&> restart;
  /// The match has ended without this player hearing how. Nothing is asked again.
  base::Signal<> gone;
  /// The server has stopped since, which ended the match and gave the stakes back. Nothing is asked again.
  base::Signal<> returned;
  /// The server could not say how the match stands, however often it was asked. Nothing is asked again.
  base::Signal<> failed;

 private:
  void ask();
  void onReply(const protocol::MatchReply& reply);
  /// A final answer without a state.
  void end(const base::Signal<>& outcome);
  void apply(protocol::MatchRecord state);

  base::Agent agent_;
  Network& network_;
  AttachedMatch& match_;
  bool isRelining_ = false;
  bool gone_ = false;
  base::Seconds pause_ = 0;
  /// On the agent's clock.
  base::Seconds startedAt_ = 0;
  int failures_ = 0;
  base::ScopedConnection retry_;
  /// Lives, and counts the time, from an answer until it is applied.
  base::ScopedAgent unapplied_;
};

}  // namespace rozu
