/*
 * Relays TCP bytes between clients and a server without any thread: accepting, reading and
 * forwarding all happen inside `poll`, on the time its caller passes in. An accepted client
 * becomes a Link of two Ways, and bytes read at one end wait in that Way's queue until they are
 * due at the other. A swallowed link is still read, but its bytes are thrown away. The cut-off
 * flag is looked at only when a client is accepted, so links made under it stay silent after
 * `restore`.
 */
#include "support/link_proxy.h"

#include <array>
#include <cerrno>
#include <stdexcept>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace rozu {
namespace {

sockaddr_in loopback(std::uint16_t port, const std::string& address = "127.0.0.1") {
  sockaddr_in socketAddress{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {}};
  if (::inet_pton(AF_INET, address.c_str(), &socketAddress.sin_addr) != 1) throw std::runtime_error("no such address");
  return socketAddress;
}

void noDelay(int descriptor) {
  const int on = 1;
  ::setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

}  // namespace

LinkProxy::LinkProxy(std::uint16_t target, const std::string& address, std::uint16_t port)
    : target_(target), listener_(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
  sockaddr_in listening = loopback(port, address);
  // `generic` points at `listening`, so the getsockname below overwrites it with the bound
  // address. That is how a `port` of 0 turns into the real port number.
  auto* generic = reinterpret_cast<sockaddr*>(&listening);
  socklen_t size = sizeof listening;
  const int on = 1;
  ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  if (::bind(listener_, generic, size) != 0 || ::listen(listener_, 8) != 0) throw std::runtime_error("no proxy port");
  ::getsockname(listener_, generic, &size);
  port_ = ntohs(listening.sin_port);
}

LinkProxy::~LinkProxy() {
  for (const auto& link : links_) close(*link);
  for (const int descriptor : held_) ::close(descriptor);
  ::close(listener_);
}

void LinkProxy::poll(double now) {
  while (true) {
    const int client = ::accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK);
    if (client < 0) break;
    ++accepted;
    if (cutOff_) {
      // Whatever the client sends goes nowhere, and nothing ever comes back.
      auto link = std::make_unique<Link>();
      link->client = client;
      // Only `up` gets a descriptor. `down` keeps its `from` of -1, which `carry` passes over,
      // while reading `up` still shows when the client closes.
      link->up = {.from = client};
      swallow(*link);
      links_.push_back(std::move(link));
      continue;
    }
    // A blocking connect on loopback is done at once, and the proxy's writes may then wait as they need to.
    const int server = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address = loopback(target_);
    if (::connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
      ::close(client);
      ::close(server);
      continue;
    }
    noDelay(client);
    noDelay(server);
    auto link = std::make_unique<Link>();
    link->client = client;
    link->server = server;
    link->up = {.from = client, .to = server};
    link->down = {.from = server, .to = client, .isDown = true};
    links_.push_back(std::move(link));
  }
  for (auto link = links_.begin(); link != links_.end();) {
    if (carry((*link)->up, now) && carry((*link)->down, now)) {
      ++link;
    } else if ((*link)->up.swallowing) {
      ::close((*link)->client);
      // Closing this descriptor would tell the server that the client has gone, so it is kept
      // until the destructor.
      if ((*link)->server >= 0) held_.push_back((*link)->server);
      link = links_.erase(link);
    } else {
      close(**link);
      link = links_.erase(link);
    }
  }
}

int LinkProxy::open() const { return static_cast<int>(links_.size()); }

void LinkProxy::swallowOpenLinks() {
  for (const auto& link : links_) swallow(*link);
}

void LinkProxy::cutOff() {
  swallowOpenLinks();
  cutOff_ = true;
}

void LinkProxy::restore() { cutOff_ = false; }

void LinkProxy::swallow(Link& link) {
  for (Way* way : {&link.up, &link.down}) {
    way->swallowing = true;
    way->queue.clear();
  }
}

// Reads all that `from` has, then sends the chunks that are due.
bool LinkProxy::carry(Way& way, double now) const {
  if (way.from < 0) return true;
  std::array<char, 65536> buffer{};
  // What came before the end is still carried.
  bool ended = false;
  while (true) {
    const ssize_t count = ::recv(way.from, buffer.data(), buffer.size(), MSG_DONTWAIT);
    if (count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) {
      ended = true;
      break;
    }
    if (count < 0) break;
    // Reading goes on while swallowing, so that the end of the connection is still noticed.
    if (way.swallowing) continue;
    std::string bytes(buffer.data(), static_cast<std::size_t>(count));
    if (way.isDown && editDown) editDown(bytes);
    // With `delay` 0.1, a chunk read at 2.0 goes out at the first poll whose time is at least 2.1;
    // with 0 it goes out in this same call. Changing `delay` leaves queued chunks as they are.
    way.queue.push_back({now + delay, std::move(bytes)});
  }
  while (!way.queue.empty() && way.queue.front().due <= now) {
    const std::string& bytes = way.queue.front().bytes;
    if (::send(way.to, bytes.data(), bytes.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(bytes.size())) return false;
    way.queue.pop_front();
  }
  // After the sender has closed, the link lives on until its queue is empty. Later polls find the
  // end again, because recv keeps returning 0.
  return !ended || !way.queue.empty();
}

void LinkProxy::close(Link& link) {
  ::close(link.client);
  if (link.server >= 0) ::close(link.server);
}

}  // namespace rozu
