#include "server/game_server.h"

#include <optional>

#include "protocol/frame.h"
#include "server/world.h"

namespace server {
namespace {

/// The longest honest request is a store receipt. A link holds at most one unfinished, so this and the limits on
/// links bound what peers that never finish theirs can cost.
constexpr std::size_t kMaxRequestBytes = std::size_t{64} << 10;
/// What a slow reader may leave unread of our pushes, and of all that we sent, before its next request waits to be
/// served. Replies never count against the first: a player's own record may be larger.
constexpr std::size_t kMaxUnsentBytes = std::size_t{256} << 10;
/// A running client pings four times a minute; a paused one resumes its session when it finds the link gone.
constexpr std::chrono::minutes kIdleLimit{5};

class GameConnection final : public Receiver {
 public:
  GameConnection(World& world, const std::shared_ptr<Link>& link)
      : world_(world), link_(*link), caller_{.link = link, .address = link->peerAddress()} {}

  Heard receive(std::string_view bytes) override {
    parser_.push(bytes);
    const bool before = next_.has_value();
    return take(!before);
  }

  Heard serveNext() override {
    if (const auto message = std::exchange(next_, std::nullopt)) {
      // Without an id no answer is possible, and every request is owed one.
      if (message->seqid == 0 || message->isReply()) {
        link_.finish();
        return {};
      }
      if (!serve(*message)) return {};
    }
    return take(false);
  }

  void closed() override { world_.sessions.detach(caller_); }

 private:
  /// False once the link is closing.
  bool serve(const protocol::Message& message) {
    const int cost = world_.commands.costOf(message.cmd).turns;
    const Pacer::Verdict verdict = world_.pacer.admit(caller_, cost);
    if (verdict == Pacer::Verdict::Serve) {
      world_.pacer.serve(caller_, cost, [&] { world_.commands.dispatch(caller_, message); });
      return true;
    }
    if (verdict == Pacer::Verdict::Close) {
      link_.close();
      return false;
    }
    PendingReply(caller_.link, message.seqid).fail(kTooOften);
    return true;
  }

  /// Takes the next whole request from the parser, if none waits yet. `whole` is whether one arrived.
  Heard take(bool fresh) {
    if (!next_) next_ = parser_.poll();
    if (!next_ && parser_.error()) {
      link_.finish();
      return {};
    }
    return {.whole = fresh && next_.has_value(),
            .unfinishedBytes = parser_.midway() ? parser_.heldBytes() : 0,
            .waiting = next_.has_value()};
  }

  World& world_;
  Link& link_;
  Caller caller_;
  protocol::FrameParser parser_{kMaxRequestBytes};
  /// The oldest whole request, which waits for its turn. Those after it wait in the parser, unread.
  std::optional<protocol::Message> next_;
};

}  // namespace

Service gameService(World& world, std::size_t maxLinks) {
  const Limits& limits = world.options.limits;
  return {
      .accept = [&world](const std::shared_ptr<Link>& link) { return std::make_unique<GameConnection>(world, link); },
      .idleLimit = kIdleLimit,
      .requestDeadline = limits.requestDeadline,
      .maxUnsentBytes = kMaxUnsentBytes,
      .loginDeadline = limits.loginDeadline,
      .maxLinks = maxLinks,
      .maxLinksPerAddress = limits.connectionsPerAddress,
      .maxUnfinishedBytes = limits.unfinishedRequestBytes,
      .holdSends = true};
}

}  // namespace server
