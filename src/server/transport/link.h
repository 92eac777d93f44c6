#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace server {

/// One TCP connection, seen from our end. No call blocks or calls back, and all are harmless once it has closed.
class Link {
 public:
  virtual ~Link() = default;

  /// What the peer did not ask for. A peer that leaves too much of it unread is dropped.
  virtual void send(std::string_view bytes) = 0;
  /// What the peer asked for, which never drops the link however large it is: while the peer leaves more than the limit
  /// unread, its further requests wait to be served instead.
  virtual void answer(std::string_view bytes) = 0;
  /// Hears nothing more, and closes once all that was sent has gone out.
  virtual void finish() = 0;
  /// Closes at once, with whatever was still to go out.
  virtual void close() = 0;
  /// The peer has shown who it is. Until then its link is the first to make room when the port is full, and is
  /// dropped at the port's login deadline.
  virtual void loggedIn() = 0;
  /// The address at which the peer reached us.
  [[nodiscard]] virtual std::string localAddress() const = 0;
  /// The address that the peer came from.
  [[nodiscard]] virtual std::string peerAddress() const = 0;
};

/// What a receiver made of the bytes it was handed.
struct Heard {
  /// Whether they completed a request. Only whole requests count against idleness: stray bytes do not.
  bool whole = false;
  /// The memory held by a request still under way, or 0 when none is. Such a request must arrive whole before its
  /// deadline, and all of them together on a port have a limit.
  std::size_t unfinishedBytes = 0;
  /// Whether whole requests wait to be served, in turn with the other links' (see `Receiver::serveNext`). The link
  /// reads nothing more until they have been, so that what one may hold waiting is what one read brought.
  bool waiting = false;
};

/// What serves one link. The link owns it.
class Receiver {
 public:
  virtual ~Receiver() = default;

  virtual Heard receive(std::string_view bytes) = 0;
  /// Serves the oldest of the requests that wait, and says what is left.
  virtual Heard serveNext() { return {}; }
  /// All that was sent has gone out, and the link has room for more.
  virtual void drained() {}
  /// Nothing more will arrive, whichever side ended it. Not called when the whole network is destroyed.
  virtual void closed() {}
};

}  // namespace server
