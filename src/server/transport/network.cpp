#include "server/transport/network.h"

#include <array>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <fmt/format.h>

namespace server {
namespace {

using asio::ip::tcp;
using RealTime = std::chrono::steady_clock;

constexpr std::size_t kReadBytes = 4096;
constexpr std::chrono::seconds kSweepPeriod{2};
/// Accepting fails while we are out of descriptors, and would spin if tried again at once.
constexpr std::chrono::milliseconds kAcceptPause{100};

class Socket;
using Sockets = std::set<std::shared_ptr<Socket>>;

/// The links open on one port, all together and by the address they came from.
class Occupancy {
 public:
  explicit Occupancy(const Service& service) : service_(service) {}

  /// Counts the link in, unless it would go over a limit.
  bool admit(const asio::ip::address& address) {
    if (total_ >= service_.maxLinks) return false;
    std::size_t& fromThere = byAddress_[address];
    if (fromThere >= service_.maxLinksPerAddress) return false;
    ++fromThere;
    ++total_;
    return true;
  }

  void release(const asio::ip::address& address) {
    --total_;
    if (const auto found = byAddress_.find(address); found != byAddress_.end() && --found->second == 0) {
      byAddress_.erase(found);
    }
  }

 private:
  const Service& service_;
  std::size_t total_ = 0;
  std::map<asio::ip::address, std::size_t> byAddress_;
};

class Socket final : public Link, public std::enable_shared_from_this<Socket> {
 public:
  Socket(tcp::socket socket, asio::ip::address peer, const Service& service, Occupancy& occupancy, Sockets& all)
      : socket_(std::move(socket)), peer_(std::move(peer)), service_(service), occupancy_(occupancy), all_(all) {}

  void start() {
    std::error_code ignored;  // A peer that has gone already shows at the first read.
    socket_.non_blocking(true, ignored);
    socket_.set_option(tcp::no_delay(true), ignored);
    all_.insert(shared_from_this());
    receiver_ = service_.accept(shared_from_this());
    read();
  }

  void send(std::string_view bytes) override {
    if (!hearing_) return;
    const bool waitingForRoom = !unsent_.empty();
    unsent_ += bytes;
    if (!waitingForRoom) write();
    if (unsent_.size() - written_ > service_.maxUnsentBytes) drop();
  }

  void finish() override {
    stopHearing();
    if (unsent_.empty()) write();
  }

  void close() override { drop(); }

  [[nodiscard]] std::string localAddress() const override {
    std::error_code ignored;
    return socket_.local_endpoint(ignored).address().to_string();
  }

  [[nodiscard]] std::string peerAddress() const override { return peer_.to_string(); }

  void drop() {
    if (!socket_.is_open()) return;
    stopHearing();
    std::error_code ignored;
    socket_.close(ignored);
    occupancy_.release(peer_);
    asio::post(socket_.get_executor(), [self = shared_from_this()] { self->all_.erase(self); });
  }

  void dropIfIdle(RealTime::time_point now) {
    if (now - lastMoved_ > service_.idleLimit || (requestBegun_ && now - *requestBegun_ > service_.requestDeadline)) {
      drop();
    }
  }

 private:
  // Reading goes on after `finish`: closing over unread bytes would reset the connection and lose our last words.
  void read() {
    socket_.async_read_some(asio::buffer(received_), [self = shared_from_this()](std::error_code error, std::size_t n) {
      if (error) return self->drop();
      if (self->hearing_ && self->receiver_) self->heard(self->receiver_->receive({self->received_.data(), n}));
      self->read();
    });
  }

  // A trickle of bytes keeps nothing alive: only a whole request does, and one begun has a deadline.
  void heard(Heard heard) {
    const auto now = RealTime::now();
    if (heard.whole) lastMoved_ = now;
    if (!heard.partial) {
      requestBegun_.reset();
    } else if (heard.whole || !requestBegun_) {
      requestBegun_ = now;
    }
  }

  void write() {
    std::error_code error;
    while (written_ < unsent_.size() && !error) {
      written_ += socket_.write_some(asio::buffer(unsent_) + written_, error);
      if (!error) lastMoved_ = RealTime::now();
    }
    if (error == asio::error::would_block) return waitForRoom();
    if (error) return drop();
    unsent_ = std::string();
    written_ = 0;
    if (!hearing_) {
      socket_.shutdown(tcp::socket::shutdown_send, error);
      return;
    }
    if (receiver_ && !std::exchange(drainedPosted_, true)) {
      asio::post(socket_.get_executor(), [self = shared_from_this()] {
        self->drainedPosted_ = false;
        if (self->receiver_ && self->unsent_.empty()) self->receiver_->drained();
      });
    }
  }

  void waitForRoom() {
    if (written_ > unsent_.size() / 2) unsent_.erase(0, std::exchange(written_, 0));
    socket_.async_wait(tcp::socket::wait_write,
                       [self = shared_from_this()](std::error_code error) { error ? self->drop() : self->write(); });
  }

  // The receiver is told from the loop, since whoever got us here may be in the middle of using it.
  void stopHearing() {
    if (!std::exchange(hearing_, false)) return;
    asio::post(socket_.get_executor(), [self = shared_from_this()] {
      if (const auto receiver = std::move(self->receiver_)) receiver->closed();
    });
  }

  tcp::socket socket_;
  asio::ip::address peer_;
  const Service& service_;
  Occupancy& occupancy_;
  Sockets& all_;
  std::unique_ptr<Receiver> receiver_;
  std::array<char, kReadBytes> received_{};
  std::string unsent_;
  std::size_t written_ = 0;
  bool hearing_ = true;
  bool drainedPosted_ = false;
  RealTime::time_point lastMoved_ = RealTime::now();
  std::optional<RealTime::time_point> requestBegun_;
};

class Port {
 public:
  Port(asio::io_context& io, const tcp::endpoint& endpoint, Service service, Sockets& sockets)
      : acceptor_(io, endpoint), pause_(io), service_(std::move(service)), occupancy_(service_), sockets_(sockets) {
    accept();
  }

  [[nodiscard]] std::uint16_t number() const { return acceptor_.local_endpoint().port(); }

 private:
  void accept() {
    acceptor_.async_accept([this](std::error_code error, tcp::socket socket) {
      if (error) {
        pause_.expires_after(kAcceptPause);
        return pause_.async_wait([this](std::error_code) { accept(); });
      }
      std::error_code unknown;
      const auto peer = socket.remote_endpoint(unknown).address();
      // Refused at once: a peer that may not stay must not hold a descriptor while it waits.
      if (!unknown && occupancy_.admit(peer)) {
        std::make_shared<Socket>(std::move(socket), peer, service_, occupancy_, sockets_)->start();
      }
      accept();
    });
  }

  tcp::acceptor acceptor_;
  asio::steady_timer pause_;
  Service service_;
  Occupancy occupancy_;
  Sockets& sockets_;
};

}  // namespace

struct Network::Loop {
  asio::io_context io{1};
  asio::steady_timer sweeper{io};
  asio::steady_timer ticker{io};
  std::list<Port> ports;
  Sockets sockets;

  void repeat(asio::steady_timer& timer, std::chrono::milliseconds period, std::function<void()> action) {
    timer.expires_after(period);
    timer.async_wait([this, &timer, period, action = std::move(action)](std::error_code error) {
      if (error) return;
      action();
      repeat(timer, period, action);
    });
  }
};

Network::Network() : loop_(std::make_unique<Loop>()) {
  loop_->repeat(loop_->sweeper, kSweepPeriod, [this] {
    const auto now = RealTime::now();
    for (const auto& socket : loop_->sockets) socket->dropIfIdle(now);
  });
}

Network::~Network() = default;

std::uint16_t Network::listen(const std::string& address, std::uint16_t port, Service service) {
  try {
    const tcp::endpoint endpoint(asio::ip::make_address(address), port);
    return loop_->ports.emplace_back(loop_->io, endpoint, std::move(service), loop_->sockets).number();
  } catch (const std::system_error& error) {
    throw std::runtime_error(fmt::format("cannot listen on {} port {}: {}", address, port, error.code().message()));
  }
}

void Network::poll() { loop_->io.poll(); }

void Network::run(std::chrono::milliseconds period, const std::function<void()>& tick) {
  loop_->repeat(loop_->ticker, period, tick);
  loop_->io.run();
}

void Network::stop() { loop_->io.stop(); }

void Network::dropAll() {
  for (const auto& socket : loop_->sockets) socket->drop();
}

}  // namespace server
