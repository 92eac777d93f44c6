/*
 * Plays a server by hand: `poll` takes in a waiting client, feeds its bytes to the frame parser,
 * records each request and sends the prepared answer if there is one. Tests can also push or reply
 * at any moment in between. All sends end in `write`, which fails the test if the bytes do not go
 * out whole.
 */
#include "support/scripted_peer.h"

#include <algorithm>
#include <array>
#include <utility>

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace rozu {
namespace {

void release(int& descriptor) {
  // Leaves -1 behind, so a second release does nothing and `hasClient` turns false.
  if (descriptor >= 0) ::close(std::exchange(descriptor, -1));
}

// Puts the comma in only when fields follow, so that the JSON stays valid without them.
std::string after(std::string_view first, std::string_view fields) {
  return fmt::format("{}{}{}", first, fields.empty() ? "" : ",", fields);
}

}  // namespace

ScriptedPeer::ScriptedPeer() : listener_(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  EXPECT_EQ(::bind(listener_, generic, size), 0);
  EXPECT_EQ(::listen(listener_, 8), 0);
  ::getsockname(listener_, generic, &size);
  port_ = ntohs(address.sin_port);
}

ScriptedPeer::~ScriptedPeer() {
  drop();
  stopListening();
}

void ScriptedPeer::poll() {
  if (const int client = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK); client >= 0) {
    // A new client takes the place of the old one, whose connection is closed.
    drop();
    client_ = client;
    const int on = 1;
    ::setsockopt(client_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // A fresh parser keeps half a frame from the last client from running into this one's bytes.
    parser_ = protocol::FrameParser(16 * protocol::kMaxBufferBytes);
    ++accepted;
    if (onAccept) onAccept();
  }
  read();
  while (const auto request = parser_.poll()) {
    // Recorded before it is answered, because `reply` finds the seqid by looking up the latest
    // request in `requests`.
    requests.push_back(*request);
    if (const auto answer = answers.find(request->cmd); answer != answers.end()) reply(request->cmd, answer->second);
  }
}

void ScriptedPeer::read() {
  std::array<char, 65536> buffer{};
  while (hasClient()) {
    const ssize_t count = ::recv(client_, buffer.data(), buffer.size(), 0);
    if (count < 0 && errno == EAGAIN) return;
    // A count of 0 or a real error drops the client, which also ends the loop.
    count > 0 ? parser_.push({buffer.data(), static_cast<std::size_t>(count)}) : drop();
  }
}

void ScriptedPeer::write(std::string_view bytes) const {
  EXPECT_EQ(::send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
}

void ScriptedPeer::push(std::string_view cmd, std::string_view fields) const {
  write(protocol::frame("{" + after(fmt::format(R"("cmd":"{}")", cmd), fields) + "}"));
}

void ScriptedPeer::reply(std::string_view cmd, std::string_view fields) const {
  // For a request with seqid 7 and no fields, the body is {"cmd":"response","seqid":7}.
  push("response", after(fmt::format(R"("seqid":{})", last(cmd)["seqid"].integer().value_or(0)), fields));
}

void ScriptedPeer::drop() { release(client_); }

void ScriptedPeer::stopListening() { release(listener_); }

std::vector<std::string> ScriptedPeer::commands() const {
  std::vector<std::string> names;
  names.reserve(requests.size());
  for (const auto& request : requests) names.push_back(request.cmd);
  return names;
}

int ScriptedPeer::count(std::string_view cmd) const {
  return static_cast<int>(std::ranges::count(requests, cmd, &protocol::Message::cmd));
}

protocol::JsonView ScriptedPeer::last(std::string_view cmd) const {
  // Searches from the back, so the newest request of that kind wins.
  const auto found = std::ranges::find(requests.rbegin(), requests.rend(), cmd, &protocol::Message::cmd);
  return found == requests.rend() ? protocol::JsonView() : found->fields();
}

}  // namespace rozu
