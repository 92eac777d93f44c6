#include "server/transport/network.h"

#include <array>
#include <list>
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

class Socket final : public Link, public std::enable_shared_from_this<Socket> {
 public:
  Socket(tcp::socket socket, const Service& service, Sockets& all)
      : socket_(std::move(socket)), service_(service), all_(all) {}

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

  [[nodiscard]] std::string localAddress() const override {
    std::error_code ignored;
    return socket_.local_endpoint(ignored).address().to_string();
  }

  void drop() {
    if (!socket_.is_open()) return;
    stopHearing();
    std::error_code ignored;
    socket_.close(ignored);
    asio::post(socket_.get_executor(), [self = shared_from_this()] { self->all_.erase(self); });
  }

  void dropIfIdle(RealTime::time_point now) {
    if (now - lastMoved_ > service_.idleLimit) drop();
  }

 private:
  // Reading goes on after `finish`: closing over unread bytes would reset the connection and lose our last words.
  void read() {
    socket_.async_read_some(asio::buffer(received_), [self = shared_from_this()](std::error_code error, std::size_t n) {
      if (error) return self->drop();
      if (self->hearing_ && self->receiver_) {
        self->lastMoved_ = RealTime::now();
        self->receiver_->receive({self->received_.data(), n});
      }
      self->read();
    });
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
    if (!hearing_) socket_.shutdown(tcp::socket::shutdown_send, error);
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
  const Service& service_;
  Sockets& all_;
  std::unique_ptr<Receiver> receiver_;
  std::array<char, kReadBytes> received_{};
  std::string unsent_;
  std::size_t written_ = 0;
  bool hearing_ = true;
  RealTime::time_point lastMoved_ = RealTime::now();
};

class Port {
 public:
  Port(asio::io_context& io, const tcp::endpoint& endpoint, Service service, Sockets& sockets)
      : acceptor_(io, endpoint), pause_(io), service_(std::move(service)), sockets_(sockets) {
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
      std::make_shared<Socket>(std::move(socket), service_, sockets_)->start();
      accept();
    });
  }

  tcp::acceptor acceptor_;
  asio::steady_timer pause_;
  Service service_;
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
