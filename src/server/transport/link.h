#pragma once

#include <string>
#include <string_view>

namespace server {

/// One TCP connection, seen from our end. No call blocks or calls back, and all are harmless once it has closed.
class Link {
 public:
  virtual ~Link() = default;

  /// A peer that leaves too much unread is dropped.
  virtual void send(std::string_view bytes) = 0;
  /// Hears nothing more, and closes once all that was sent has gone out.
  virtual void finish() = 0;
  /// The address at which the peer reached us.
  [[nodiscard]] virtual std::string localAddress() const = 0;
};

/// What serves one link. The link owns it.
class Receiver {
 public:
  virtual ~Receiver() = default;

  virtual void receive(std::string_view bytes) = 0;
  /// Nothing more will arrive, whichever side ended it. Not called when the whole network is destroyed.
  virtual void closed() {}
};

}  // namespace server
