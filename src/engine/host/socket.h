#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace kivo {

/// A TCP client socket on which no call ever waits, the look-up of a host name included. Poll it once a frame.
class Socket {
 public:
  enum class State {
    Connecting,
    Open,
    Closed,  ///< By the peer, in good order, or by `close`.
    Failed,  ///< See `error`.
  };

  /// Starts to connect. Each address of the host is tried in turn.
  Socket(std::string host, std::uint16_t port);
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  ~Socket();

  /// Moves a pending connect on. A refused connect is a failure.
  State poll();
  [[nodiscard]] State state() const { return state_; }
  /// The platform's words for why the socket failed.
  [[nodiscard]] const std::string& error() const { return error_; }

  /// What has arrived, up to `limit` bytes; often nothing. The end of the stream shows in `state` only on a call
  /// that returns nothing, so no bytes are lost to it.
  [[nodiscard]] std::string receive(std::size_t limit = kDefaultReceiveLimit);

  /// How many of the bytes were taken: possibly none. Writing to a dead peer fails the socket and raises no signal.
  [[nodiscard]] std::size_t send(std::string_view bytes);

  void close();

 private:
  static constexpr std::size_t kDefaultReceiveLimit = 1 << 20;
  struct Lookup;

  void connectToNextAddress();
  void finishConnect();
  void fail(std::string error);
  void release();

  State state_ = State::Connecting;
  int descriptor_ = -1;
  std::shared_ptr<Lookup> lookup_;
  std::string error_;
};

}  // namespace kivo
