#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "server/transport/link.h"

namespace server {

/// What a listening port does with those who connect to it.
struct Service {
  /// Gives the receiver for a new link, or null if it only speaks.
  std::function<std::unique_ptr<Receiver>(const std::shared_ptr<Link>&)> accept;
  /// A link that neither brings a whole request nor takes any of our bytes for this long, in real time, is dropped.
  std::chrono::seconds idleLimit{};
  /// A request under way for this long, in real time, has its link dropped.
  std::chrono::seconds requestDeadline{};
  /// The most bytes that may wait for one peer beyond what the system buffers. A link is dropped when what it was sent
  /// unasked (`Link::send`) would pass it, and its next request waits to be served while all that it was sent does.
  std::size_t maxUnsentBytes = 0;
  /// What the system may buffer of ours for one peer; 0 leaves it to the system, which gives a peer that reads nothing
  /// megabytes of its memory, and so slows every connection of the machine once many do.
  std::size_t systemSendBytes = 0;
  /// A link that has not logged in by then, in real time, is dropped. Unset where nobody logs in.
  std::optional<std::chrono::seconds> loginDeadline;
  /// Links open at once, from all and from one address. One beyond the address's share is closed as soon as it
  /// arrives. When all are taken, the link that has not logged in and has gone longest without moving (neither a whole
  /// request in nor any of our bytes out) makes room for the newcomer; with no such link, the newcomer is closed.
  std::size_t maxLinks = 0;
  std::size_t maxLinksPerAddress = 0;
  /// What the requests under way on all links may hold together. Beyond it, the link whose request began first is
  /// dropped.
  std::size_t maxUnfinishedBytes = 0;
  /// What is sent waits until `Network::release`, for what it says must first be kept.
  bool holdSends = false;
};

/// An event loop over listening ports and their links. Everything is called back from inside `poll` or `run`.
class Network {
 public:
  Network();
  ~Network();

  /// Returns the port that was opened. Throws std::runtime_error with a one-line message.
  std::uint16_t listen(const std::string& address, std::uint16_t port, Service service);

  /// Does all that can be done without waiting.
  void poll();
  /// Waits at most `most` for something to happen, or until `stop`, then does all that can be done without waiting.
  void wait(std::chrono::milliseconds most);
  /// Whether `stop` has been called.
  [[nodiscard]] bool stopped() const;

  /// Serves one waiting request of each link that has one, the link that has waited longest first. A link that comes
  /// to wait meanwhile is served in the next turn.
  void serveTurn();
  /// Whether any link has a request waiting.
  [[nodiscard]] bool busy() const;
  /// Writes out, in order, what was sent on a holding port since the last release.
  void release();
  /// Serves until `stop`, calling `tick` every `period`.
  void run(std::chrono::milliseconds period, const std::function<void()>& tick);
  /// Safe from any thread, even before `run` has begun.
  void stop();

  /// Cuts every link, with whatever it had still to send.
  void dropAll();

 private:
  struct Loop;
  std::unique_ptr<Loop> loop_;
};

}  // namespace server
