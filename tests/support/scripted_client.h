#pragma once

#include <array>
#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "protocol/messages/user.h"
#include "protocol/pack.h"

namespace support {

/// The loopback address 127.0.0.`n`, as a client's own. Every one of them reaches a server on 127.0.0.1.
inline in_addr_t loopback(std::uint8_t n) { return (in_addr_t{127} << 24) | n; }

/// A loopback connection that moves bytes only when asked. `pump` gives a stepped server its turn. `from` is the
/// address that the server sees it come from. `receiveBytes`, if given, is all that the system may hold for us of what
/// arrives, so that a client that reads nothing soon stops the server sending.
class RawClient {
 public:
  explicit RawClient(std::uint16_t port, std::function<void()> pump = {}, in_addr_t from = INADDR_LOOPBACK,
                     int receiveBytes = 0)
      : pump_(std::move(pump)), socket_(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    const sockaddr_in source{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(from)}};
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const int on = 1;
    setsockopt(socket_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    if (receiveBytes > 0) setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &receiveBytes, sizeof receiveBytes);
    closed_ =
        (from != INADDR_LOOPBACK && bind(socket_, reinterpret_cast<const sockaddr*>(&source), sizeof source) != 0) ||
        connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0;
  }
  RawClient(const RawClient&) = delete;
  RawClient& operator=(const RawClient&) = delete;
  ~RawClient() { ::close(socket_); }

  /// False if the server closed the connection first.
  bool write(std::string_view bytes) {
    while (!bytes.empty()) {
      const auto sent = ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
      if (sent < 0 && errno != EAGAIN) return false;
      sent < 0 ? waitBriefly() : bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
    return true;
  }

  /// What has arrived so far.
  std::string read() {
    std::string bytes;
    std::array<char, 4096> chunk;
    ssize_t count = 0;
    while ((count = recv(socket_, chunk.data(), chunk.size(), MSG_DONTWAIT)) > 0) {
      bytes.append(chunk.data(), static_cast<std::size_t>(count));
    }
    if (count == 0 || errno != EAGAIN) closed_ = true;
    return bytes;
  }

  /// All that arrives until the server hangs up.
  std::string readToEnd() {
    std::string bytes;
    waitUntil([&] {
      bytes += read();
      return closed_;
    });
    return bytes;
  }

  void hangUp() { shutdown(socket_, SHUT_RDWR); }
  /// As of the last read.
  [[nodiscard]] bool isClosed() const { return closed_; }
  [[nodiscard]] int descriptor() const { return socket_; }

 protected:
  void pump() const {
    if (pump_) pump_();
  }

  /// Throws when the server keeps us waiting for many real seconds.
  void waitUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (pump(); !done(); waitBriefly()) {
      if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the server did not answer");
    }
  }

 private:
  void waitBriefly() {
    pump();
    pollfd readable{.fd = socket_, .events = POLLIN};
    ::poll(&readable, 1, 1);
  }

  std::function<void()> pump_;
  int socket_;
  bool closed_ = false;
};

/// Speaks the game's protocol with none of the game in the way.
class ScriptedClient : public RawClient {
 public:
  using RawClient::RawClient;

  /// A request whose reply is still to be collected.
  template <class Answer>
  struct Ticket {
    std::int64_t seqid = 0;
  };

  template <class Request>
  Ticket<typename Request::Answer> send(const Request& request) {
    write(protocol::packRequest(++lastSeqid_, request));
    return {lastSeqid_};
  }

  /// Waits for the reply. It is "disconnected" if the connection closes first.
  template <class Answer>
  Answer await(Ticket<Answer> ticket) {
    waitUntil([&] {
      receive();
      return replies_.contains(ticket.seqid) || isClosed();
    });
    return take(ticket).value_or(protocol::failure<Answer>(protocol::kDisconnected));
  }

  template <class Request>
  auto call(const Request& request) {
    return await(send(request));
  }

  /// The `err` of a request: 0 when it succeeds, -1 when the connection closes.
  template <class Request>
  int errOf(const Request& request) {
    const auto err = call(request).err;
    return err ? err->code().value_or(-1) : 0;
  }

  /// The reply, if it has been received.
  template <class Answer>
  std::optional<Answer> take(Ticket<Answer> ticket) {
    const auto reply = replies_.extract(ticket.seqid);
    return reply ? std::optional(protocol::unpackReply<Answer>(reply.mapped().fields())) : std::nullopt;
  }

  /// The oldest push of a kind among those that have arrived.
  template <class Push>
  std::optional<Push> takePush() {
    catchUp();
    const auto found = std::ranges::find(pushes, Push::kCommand, &protocol::Message::cmd);
    if (found == pushes.end()) return std::nullopt;
    auto push = protocol::decodeAs<Push>(found->fields());
    pushes.erase(found);
    return push;
  }

  /// Gives a stepped server its turn, and receives.
  void catchUp() {
    pump();
    receive();
  }

  void receive() {
    parser_.push(read());
    while (auto message = parser_.poll()) {
      if (message->isReply()) {
        replies_.emplace(message->seqid, std::move(*message));
      } else {
        pushes.push_back(std::move(*message));
      }
    }
  }

  protocol::UserInfoReply info() { return call(protocol::UserGetInfo{}); }

  /// Received and not yet taken, oldest first.
  std::deque<protocol::Message> pushes;
  /// For whoever logs this client in to fill.
  protocol::Login login;

 private:
  protocol::FrameParser parser_;
  std::map<std::int64_t, protocol::Message> replies_;
  std::int64_t lastSeqid_ = 0;
};

}  // namespace support
