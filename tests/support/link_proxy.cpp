#include "support/link_proxy.h"

#include <array>
#include <cerrno>
#include <stdexcept>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

namespace rozu {
namespace {

sockaddr_in loopback(std::uint16_t port) {
  return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
}

void noDelay(int descriptor) {
  const int on = 1;
  ::setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
}

}  // namespace

LinkProxy::LinkProxy(std::uint16_t target)
    : target_(target), listener_(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
  sockaddr_in address = loopback(0);
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  if (::bind(listener_, generic, size) != 0 || ::listen(listener_, 8) != 0) throw std::runtime_error("no proxy port");
  ::getsockname(listener_, generic, &size);
  port_ = ntohs(address.sin_port);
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
    link->down = {.from = server, .to = client};
    links_.push_back(std::move(link));
    ++accepted;
  }
  for (auto link = links_.begin(); link != links_.end();) {
    if (carry((*link)->up, now) && carry((*link)->down, now)) {
      ++link;
    } else if ((*link)->up.swallowing) {
      ::close((*link)->client);
      held_.push_back((*link)->server);
      link = links_.erase(link);
    } else {
      close(**link);
      link = links_.erase(link);
    }
  }
}

int LinkProxy::open() const { return static_cast<int>(links_.size()); }

void LinkProxy::swallowOpenLinks() {
  for (const auto& link : links_) {
    for (Way* way : {&link->up, &link->down}) {
      way->swallowing = true;
      way->queue.clear();
    }
  }
}

bool LinkProxy::carry(Way& way, double now) const {
  std::array<char, 65536> buffer{};
  while (true) {
    const ssize_t count = ::recv(way.from, buffer.data(), buffer.size(), MSG_DONTWAIT);
    if (count == 0 || (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) return false;
    if (count < 0) break;
    if (!way.swallowing)
      way.queue.push_back({now + delay, std::string(buffer.data(), static_cast<std::size_t>(count))});
  }
  while (!way.queue.empty() && way.queue.front().due <= now) {
    const std::string& bytes = way.queue.front().bytes;
    if (::send(way.to, bytes.data(), bytes.size(), MSG_NOSIGNAL) != static_cast<ssize_t>(bytes.size())) return false;
    way.queue.pop_front();
  }
  return true;
}

void LinkProxy::close(Link& link) {
  ::close(link.client);
  ::close(link.server);
}

}  // namespace rozu
