/*
 * Connects a TCP client without waiting: a host name is looked up on a detached thread, while
 * repeated calls of `poll` walk the addresses found and settle each attempt. The `done` flag hands
 * the look-up's results to the polling side, which must not read them before it is set. The
 * descriptor is held only while connecting or open; `fail` closes it and keeps the message.
 */
#include "engine/host/socket.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <system_error>
#include <thread>
#include <utility>

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace kivo {
namespace {

std::string describe(int code) { return std::generic_category().message(code); }

// EINTR counts too: an interrupted call moved no bytes, so the caller can try again later.
bool wouldBlock(int code) { return code == EAGAIN || code == EINTR; }

}  // namespace

/// Shared with the thread that resolves a name, which may outlive the socket.
struct Socket::Lookup {
  addrinfo* addresses = nullptr;
  const addrinfo* untried = nullptr;
  int status = 0;
  // Stored after `run` has returned, so that a `poll` which reads true also sees the other fields
  // as the thread wrote them.
  std::atomic<bool> done = false;

  ~Lookup() {
    if (addresses != nullptr) ::freeaddrinfo(addresses);
  }

  void run(const std::string& host, std::uint16_t port, int flags) {
    const addrinfo hints{.ai_flags = flags | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    status = ::getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &addresses);
    untried = addresses;
  }
};

Socket::Socket(std::string host, std::uint16_t port) : lookup_(std::make_shared<Lookup>()) {
  lookup_->run(host, port, AI_NUMERICHOST);
  if (lookup_->status == 0) {
    lookup_->done = true;
    connectToNextAddress();
    return;
  }
  std::thread([lookup = lookup_, host = std::move(host), port] {
    lookup->run(host, port, 0);
    lookup->done = true;
  }).detach();
}

Socket::~Socket() { release(); }

Socket::State Socket::poll() {
  if (state_ != State::Connecting || !lookup_->done) return state_;
  if (lookup_->status != 0) {
    fail(::gai_strerror(lookup_->status));
  } else if (descriptor_ < 0) {
    connectToNextAddress();
  } else {
    finishConnect();
  }
  return state_;
}

void Socket::connectToNextAddress() {
  while (const addrinfo* address = lookup_->untried) {
    // Stepped on before the attempt, so that a call after a refusal takes up with the next
    // address.
    lookup_->untried = address->ai_next;
    release();
    descriptor_ = ::socket(address->ai_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (descriptor_ >= 0 &&
        (::connect(descriptor_, address->ai_addr, address->ai_addrlen) == 0 || errno == EINPROGRESS)) {
      return;
    }
    error_ = describe(errno);
  }
  fail(error_);
}

void Socket::finishConnect() {
  // With a timeout of 0 this only asks: an unsettled connect leaves the state as it is for the
  // next `poll`.
  pollfd watched{.fd = descriptor_, .events = POLLOUT};
  if (::poll(&watched, 1, 0) <= 0) return;

  // A refused socket is writable too; only its pending error tells them apart.
  int code = 0;
  socklen_t size = sizeof code;
  ::getsockopt(descriptor_, SOL_SOCKET, SO_ERROR, &code, &size);
  if (code != 0) {
    error_ = describe(code);
    connectToNextAddress();
    return;
  }
  const int on = 1;
  ::setsockopt(descriptor_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  // An address that failed earlier may have left its message.
  error_.clear();
  state_ = State::Open;
}

std::string Socket::receive(std::size_t limit) {
  std::string bytes;
  std::array<char, 16384> buffer;
  while (state_ == State::Open && bytes.size() < limit) {
    // With a limit of 20000, the first read asks for 16384 bytes and the next for at most 3616.
    const ssize_t count = ::recv(descriptor_, buffer.data(), std::min(buffer.size(), limit - bytes.size()), 0);
    if (count > 0) {
      bytes.append(buffer.data(), static_cast<std::size_t>(count));
    } else if (!bytes.empty() || (count < 0 && wouldBlock(errno))) {
      // An end of stream met after some bytes is left for the next call, where `recv` returns 0
      // again.
      break;
    } else if (count == 0) {
      close();
    } else {
      fail(describe(errno));
    }
  }
  return bytes;
}

std::size_t Socket::send(std::string_view bytes) {
  if (state_ != State::Open) return 0;
  const ssize_t count = ::send(descriptor_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
  if (count >= 0) return static_cast<std::size_t>(count);
  if (!wouldBlock(errno)) fail(describe(errno));
  return 0;
}

void Socket::close() {
  release();
  if (state_ != State::Failed) state_ = State::Closed;
}

// Taken by value, since `connectToNextAddress` passes `error_` itself.
void Socket::fail(std::string error) {
  release();
  error_ = std::move(error);
  state_ = State::Failed;
}

void Socket::release() {
  if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
}

}  // namespace kivo
