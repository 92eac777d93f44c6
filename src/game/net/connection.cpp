/*
 * Runs one socket from a frame callback: `pollConnect` until it opens, then `pump`, which reads,
 * delivers and sends. `sendRequest` only adds to `outbox_` and files the handler under its id in
 * `waiting_`, where `deliver` finds it when the reply comes. Both a broken stream and a lost
 * socket end in `close`, which answers whatever still waits.
 */
#include "game/net/connection.h"

#include <utility>

#include "base/log.h"
#include "base/shield.h"
#include "protocol/codec.h"

namespace rozu {

namespace {

/// Small enough that a read after a backlog does not overrun the parser with frames it would have taken one by one.
constexpr std::size_t kReadBytes = protocol::kMaxBufferBytes / 4;

}  // namespace

Connection& Connection::asyncConnect(const base::Agent& owner, const Endpoint& endpoint, Handler handler) {
  const base::Agent agent = owner.child();
  return agent.make<Connection>(agent, endpoint, std::move(handler));
}

void Connection::refuse(const ReplyHandler& onReply, const protocol::Error& error) {
  if (!onReply) return;
  // The refusal is turned into JSON and parsed again, so the handler reads it like a reply from
  // the server.
  const auto reply = protocol::JsonDocument::parse(protocol::toJson(protocol::failure(error))).value();
  base::shielded("the handler of a refusal", [&] { onReply(reply.root()); });
}

Connection::Connection(base::Agent agent, const Endpoint& endpoint, Handler handler)
    : agent_(std::move(agent)), socket_(endpoint.host, endpoint.port), handler_(std::move(handler)) {
  agent_.onFrame([this](base::Seconds, base::Seconds) { connected_ ? pump() : pollConnect(); });
}

void Connection::sendRequest(const Packer& pack, ReplyHandler onReply) {
  if (!connected_) {
    refuse(onReply, protocol::kDisconnected);
    return;
  }
  outbox_ += pack(++lastRequestId_);
  if (onReply) waiting_.emplace(lastRequestId_, std::move(onReply));
}

void Connection::cancelAllRequest() {
  // The map is emptied before any handler runs, so a handler that sends a new request does not
  // change the map being walked.
  for (const auto& request : std::exchange(waiting_, {})) refuse(request.second, protocol::kDisconnected);
}

void Connection::close() {
  if (!connected_ && agent_.alive()) {
    socket_.close();
    agent_.remove();
    if (handler_.onConnectError) handler_.onConnectError("Connect error!");
    return;
  }
  // The flag drops first, so a `close` from a handler does nothing and a request sent from one is
  // refused at once.
  if (!std::exchange(connected_, false)) return;
  socket_.close();
  agent_.remove();
  if (handler_.onDisconnect) handler_.onDisconnect(*this);
  cancelAllRequest();
}

void Connection::pollConnect() {
  const auto state = socket_.poll();
  if (state == kivo::Socket::State::Connecting) return;
  if (state == kivo::Socket::State::Open) {
    connected_ = true;
    if (handler_.onConnect) handler_.onConnect(*this);
    return;
  }
  agent_.remove();
  if (handler_.onConnectError) handler_.onConnectError(socket_.error().empty() ? "Connect error!" : socket_.error());
}

void Connection::pump() {
  // What the handlers of this read queue goes out together on the next frame.
  const std::size_t due = outbox_.size();
  read();
  // The socket may take less than it is offered: if 60 of 100 bytes go, the other 40 stay in front
  // for the next frame.
  if (due > 0) outbox_.erase(0, socket_.send(std::string_view(outbox_).substr(0, due)));
  if (socket_.state() != kivo::Socket::State::Open) close();
}

void Connection::read() {
  const std::string bytes = socket_.receive(kReadBytes);
  heard_ += bytes.size();
  parser_.push(bytes);
  // Checked before each frame, as a handler may have closed the connection.
  while (agent_.alive()) {
    const auto message = parser_.poll();
    if (!message) break;
    base::shielded("the handler of " + message->cmd, [&] { deliver(*message); });
  }
  // There is no finding the next frame in a stream that has gone wrong, and a fresh connection costs little.
  if (const auto error = parser_.error()) {
    base::log("[net] protocol error: {}", *error);
    close();
  }
}

void Connection::deliver(const protocol::Message& message) {
  if (!message.isReply()) {
    // Taken out of the map before it is called, so a `close` inside the handler cannot answer it
    // again.
    if (handler_.onRequest) handler_.onRequest(message);
  } else if (const auto request = waiting_.extract(message.seqid)) {
    request.mapped()(message.fields());
  }
}

}  // namespace rozu
