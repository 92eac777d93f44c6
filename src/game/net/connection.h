#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "base/agent.h"
#include "engine/host/socket.h"
#include "game/net/endpoint.h"
#include "protocol/frame.h"
#include "protocol/reply.h"

namespace rozu {

/// Frames over one socket, with at most one read and one write a frame. Numbers the requests, and matches the replies
/// to them. Nothing times out.
class Connection {
 public:
  /// Makes a request's frame once its id is known.
  using Packer = std::function<std::string(std::int64_t seqid)>;
  /// Gets the reply's fields, which last only for the call.
  using ReplyHandler = std::function<void(protocol::JsonView reply)>;

  /// Any may be left empty. Either `onConnectError` runs, or `onConnect` and in the end `onDisconnect`; each once.
  struct Handler {
    std::function<void(Connection&)> onConnect;
    std::function<void(const std::string& error)> onConnectError;
    /// A push.
    std::function<void(const protocol::Message&)> onRequest;
    /// Runs before the requests that still wait are answered "disconnected".
    std::function<void(Connection&)> onDisconnect;
  };

  /// Starts to connect; no handler runs before the next frame. The connection is freed at the end of the frame in which
  /// it closes. If `owner` ends first it goes silently.
  static Connection& asyncConnect(const base::Agent& owner, const Endpoint& endpoint, Handler handler);

  /// Answers a request that cannot be sent as if the server had refused it with `error`.
  static void refuse(const ReplyHandler& onReply, const protocol::Error& error);

  Connection(base::Agent agent, const Endpoint& endpoint, Handler handler);

  /// `onReply` may be empty; otherwise it runs exactly once.
  void sendRequest(const Packer& pack, ReplyHandler onReply);

  /// Answers every waiting request "disconnected". Replies that still come for them are dropped.
  void cancelAllRequest();

  /// Unsent bytes are lost. Does nothing a second time. A connect that is still pending fails.
  void close();

  [[nodiscard]] bool isConnected() const { return connected_; }
  /// How many bytes have arrived so far.
  [[nodiscard]] std::size_t heard() const { return heard_; }

 private:
  void pollConnect();
  void pump();
  void read();
  void deliver(const protocol::Message& message);

  base::Agent agent_;
  kivo::Socket socket_;
  Handler handler_;
  bool connected_ = false;
  protocol::FrameParser parser_;
  std::string outbox_;
  std::int64_t lastRequestId_ = 0;
  std::size_t heard_ = 0;
  std::map<std::int64_t, ReplyHandler> waiting_;
};

}  // namespace rozu
