#include "server/transport/network.h"

#include <array>
#include <deque>
#include <list>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <fcntl.h>
#include <fmt/format.h>
#include <malloc.h>
#include <sys/socket.h>
#include <unistd.h>

#include "base/text.h"

namespace server {
namespace {

using asio::ip::tcp;
using RealTime = std::chrono::steady_clock;

/// One buffer of this size serves every read of a loop, so that a link holds no memory for what it may yet receive.
constexpr std::size_t kReadBytes = std::size_t{64} << 10;
constexpr std::chrono::seconds kSweepPeriod{2};
/// Accepting fails while we are out of descriptors, and would spin if tried again at once.
constexpr std::chrono::milliseconds kAcceptPause{100};
/// The allocator keeps what is freed for itself unless told to give it back: it is, once links have let go of this
/// much, in requests under way and in what they had still to send when they closed.
constexpr std::size_t kTrimAfterBytes = std::size_t{4} << 20;

class Socket;
using Sockets = std::set<std::shared_ptr<Socket>>;

/// Links in an order in which each can join, leave or go to the back in constant time.
class Line {
 public:
  /// A link's place in a line, if it has one. Leaving is up to the link: a place outlives neither.
  class Place {
   public:
    explicit Place(Line& line) : line_(line) {}

    void toBack(Socket& socket) {
      auto& members = line_.members_;
      if (place_) {
        members.splice(members.end(), members, *place_);
      } else {
        place_ = members.insert(members.end(), &socket);
      }
    }
    void join(Socket& socket) {
      if (!place_) toBack(socket);
    }
    void leave() {
      if (place_) line_.members_.erase(*std::exchange(place_, std::nullopt));
    }
    [[nodiscard]] bool taken() const { return place_.has_value(); }

   private:
    Line& line_;
    std::optional<std::list<Socket*>::iterator> place_;
  };

  [[nodiscard]] Socket* first() const { return members_.empty() ? nullptr : members_.front(); }
  [[nodiscard]] bool empty() const { return members_.empty(); }
  [[nodiscard]] const std::list<Socket*>& members() const { return members_; }

 private:
  std::list<Socket*> members_;
};

/// What all the links of a loop share.
struct Commons {
  Sockets sockets;
  std::array<char, kReadBytes> received{};
  /// Those with whole requests waiting to be served, in the order of their turns.
  Line waiting;
  /// Those with bytes held until the next release.
  Line holding;
  /// What links have let go of since the allocator last gave memory back.
  std::size_t letGo = 0;
};

/// The links open on one port, all together and by the address they came from.
class Occupancy {
 public:
  explicit Occupancy(const Service& service) : service_(service) {}

  [[nodiscard]] bool full() const { return total_ >= service_.maxLinks; }
  [[nodiscard]] bool hasRoomFrom(const asio::ip::address& address) const {
    const auto found = byAddress_.find(address);
    return found == byAddress_.end() || found->second < service_.maxLinksPerAddress;
  }

  void enter(const asio::ip::address& address) {
    ++byAddress_[address];
    ++total_;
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

/// What the links of one port share.
struct Pool {
  Pool(Service from, Commons& loop) : service(std::move(from)), occupancy(service), commons(loop) {}

  /// Counts a newcomer in, making room if it must. False if it may not stay.
  bool admit(const asio::ip::address& address);
  /// Drops links, the earliest request first, until those under way fit their limit.
  void shedUnfinished();

  const Service service;
  Occupancy occupancy;
  /// Those that have not logged in, the one that has gone longest without moving first.
  Line strangers;
  /// Those with a request under way, the one begun first first.
  Line unfinished;
  std::size_t unfinishedBytes = 0;
  Commons& commons;
};

class Socket final : public Link, public std::enable_shared_from_this<Socket> {
 public:
  Socket(tcp::socket socket, asio::ip::address peer, Pool& pool)
      : socket_(std::move(socket)),
        peer_(std::move(peer)),
        pool_(pool),
        stranger_(pool.strangers),
        unfinished_(pool.unfinished),
        waiting_(pool.commons.waiting),
        holding_(pool.commons.holding) {}

  void start() {
    std::error_code ignored;  // A peer that has gone already shows at the first read.
    socket_.non_blocking(true, ignored);
    socket_.set_option(tcp::no_delay(true), ignored);
    if (const std::size_t bytes = pool_.service.systemSendBytes; bytes > 0) {
      socket_.set_option(asio::socket_base::send_buffer_size(static_cast<int>(bytes)), ignored);
    }
    pool_.commons.sockets.insert(shared_from_this());
    stranger_.toBack(*this);
    receiver_ = pool_.service.accept(shared_from_this());
    // What came with the connection is read at once, in the same pass as the connection itself.
    readWaiting();
  }

  void send(std::string_view bytes) override {
    if (!hearing_) return;
    queue(bytes);
    if (unread() - unreadAnswerBytes() > pool_.service.maxUnsentBytes) drop();
  }

  void answer(std::string_view bytes) override {
    if (!hearing_) return;
    (void)unreadAnswerBytes();  // Forgets those that have gone.
    answers_.push_back({queued_, queued_ + bytes.size()});
    answerBytes_ += bytes.size();
    queue(bytes);
  }

  void finish() override {
    stopHearing();
    if (unsent_.empty()) write();
  }

  /// What was held may go out now, after whatever is already going.
  void release() {
    held_ = 0;
    holding_.leave();
    if (!waitingForRoom_ && socket_.is_open()) write();
  }

  /// Serves this link's oldest waiting request, unless its peer has left more than it may unread.
  void serveOne() {
    if (!hearing_ || !receiver_) return waiting_.leave();
    if (unread() > pool_.service.maxUnsentBytes) {
      stalled_ = true;  // Until it reads.
      return waiting_.leave();
    }
    const Heard heard = receiver_->serveNext();
    if (!hearing_) return;
    if (heard.waiting) {
      waiting_.toBack(*this);
    } else {
      waiting_.leave();
      resumeReading();
    }
    if (heard.unfinishedBytes == 0) {
      requestBegun_.reset();
      unfinished_.leave();
    } else {
      // What is left has waited for its turn, not for the peer.
      requestBegun_ = RealTime::now();
      unfinished_.toBack(*this);
    }
    hold(heard.unfinishedBytes);
    pool_.shedUnfinished();
  }

  void close() override { drop(); }

  void loggedIn() override { stranger_.leave(); }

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
    pool_.occupancy.release(peer_);
    stranger_.leave();
    waiting_.leave();
    holding_.leave();
    pool_.commons.letGo += unsent_.capacity();
    forgetSent();
    held_ = 0;
    asio::post(socket_.get_executor(), [self = shared_from_this()] { self->pool_.commons.sockets.erase(self); });
  }

  void dropIfIdle(RealTime::time_point now) {
    const Service& service = pool_.service;
    const bool late = stranger_.taken() && service.loginDeadline && now - connected_ > *service.loginDeadline;
    if (late || now - lastMoved_ > service.idleLimit ||
        (requestBegun_ && now - *requestBegun_ > service.requestDeadline)) {
      drop();
    }
  }

 private:
  // Reading goes on after `finish`: closing over unread bytes would reset the connection and lose our last words.
  void read() {
    socket_.async_wait(tcp::socket::wait_read, [self = shared_from_this()](std::error_code error) {
      error ? self->drop() : self->readWaiting();
    });
  }

  // Readiness is told once for what has arrived, so a read that fills the buffer is followed by another, after the
  // loop's other work, until one comes up short.
  void readWaiting() {
    auto& received = pool_.commons.received;
    std::error_code error;
    const std::size_t count = socket_.read_some(asio::buffer(received), error);
    if (error == asio::error::would_block) return read();
    if (error) return drop();
    if (hearing_ && receiver_) {
      const Heard heard = receiver_->receive({received.data(), count});
      // What a receiver holds goes with it when it hears no more.
      if (hearing_) takeNote(heard);
      // Reading goes on once what has been read has had its turns.
      if (hearing_ && heard.waiting) {
        waiting_.join(*this);
        paused_ = true;
        return;
      }
    }
    if (count < received.size()) return read();
    asio::post(socket_.get_executor(), [self = shared_from_this()] { self->readWaiting(); });
  }

  // A trickle of bytes keeps nothing alive: only a whole request does, and one begun has a deadline.
  void takeNote(Heard heard) {
    const auto now = RealTime::now();
    if (heard.whole) moved(now);
    if (heard.unfinishedBytes == 0) {
      requestBegun_.reset();
      unfinished_.leave();
    } else if (heard.whole || !requestBegun_) {
      requestBegun_ = now;
      unfinished_.toBack(*this);
    }
    hold(heard.unfinishedBytes);
    pool_.shedUnfinished();
  }

  void resumeReading() {
    if (!std::exchange(paused_, false)) return;
    asio::post(socket_.get_executor(), [self = shared_from_this()] {
      if (self->socket_.is_open()) self->readWaiting();
    });
  }

  void hold(std::size_t bytes) {
    pool_.unfinishedBytes = pool_.unfinishedBytes - unfinishedBytes_ + bytes;
    if (bytes < unfinishedBytes_) pool_.commons.letGo += unfinishedBytes_ - bytes;
    unfinishedBytes_ = bytes;
  }

  void moved(RealTime::time_point now) {
    lastMoved_ = now;
    if (stranger_.taken()) stranger_.toBack(*this);
  }

  void queue(std::string_view bytes) {
    unsent_ += bytes;
    queued_ += bytes.size();
    if (pool_.service.holdSends) {
      held_ += bytes.size();
      holding_.join(*this);
    } else if (!waitingForRoom_) {
      write();
    }
  }

  /// All that was sent has been taken, or never will be.
  void forgetSent() {
    base::release(unsent_);
    written_ = 0;
    answers_.clear();
    answerBytes_ = 0;
  }

  /// What was sent and the peer has not taken yet, held back or not.
  [[nodiscard]] std::size_t unread() const { return unsent_.size() - written_; }

  /// What of that the peer asked for. Forgets the answers that have gone.
  std::size_t unreadAnswerBytes() {
    const std::uint64_t taken = queued_ - unread();
    for (; !answers_.empty() && answers_.front().end <= taken; answers_.pop_front()) {
      answerBytes_ -= answers_.front().end - answers_.front().begin;
    }
    if (answers_.empty()) return 0;
    return answerBytes_ - (taken > answers_.front().begin ? taken - answers_.front().begin : 0);
  }

  void write() {
    std::error_code error;
    const std::size_t end = unsent_.size() - held_;
    while (written_ < end && !error) {
      written_ += socket_.write_some(asio::buffer(unsent_.data() + written_, end - written_), error);
      if (!error) moved(RealTime::now());
    }
    const bool broken = error && error != asio::error::would_block;
    if (stalled_ && hearing_ && !broken && unread() <= pool_.service.maxUnsentBytes) {
      stalled_ = false;
      waiting_.toBack(*this);
    }
    if (error == asio::error::would_block) return waitForRoom();
    if (error) return drop();
    if (held_ > 0) return;  // The rest goes when it is released.
    forgetSent();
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
    waitingForRoom_ = true;
    socket_.async_wait(tcp::socket::wait_write, [self = shared_from_this()](std::error_code error) {
      self->waitingForRoom_ = false;
      error ? self->drop() : self->write();
    });
  }

  // The receiver is told from the loop, since whoever got us here may be in the middle of using it.
  void stopHearing() {
    if (!std::exchange(hearing_, false)) return;
    requestBegun_.reset();
    unfinished_.leave();
    waiting_.leave();
    hold(0);
    resumeReading();
    asio::post(socket_.get_executor(), [self = shared_from_this()] {
      if (const auto receiver = std::move(self->receiver_)) receiver->closed();
    });
  }

  tcp::socket socket_;
  asio::ip::address peer_;
  Pool& pool_;
  Line::Place stranger_;
  Line::Place unfinished_;
  Line::Place waiting_;
  Line::Place holding_;
  std::size_t unfinishedBytes_ = 0;
  std::unique_ptr<Receiver> receiver_;
  std::string unsent_;
  std::size_t written_ = 0;
  /// The bytes at the end of `unsent_` that wait for a release.
  std::size_t held_ = 0;
  /// All that was ever queued, counted from the first byte.
  std::uint64_t queued_ = 0;
  /// Where the answers that may still be unread lie in that count, the oldest first, and their bytes together.
  struct Span {
    std::uint64_t begin;
    std::uint64_t end;
  };
  std::deque<Span> answers_;
  std::uint64_t answerBytes_ = 0;
  /// Its waiting request is not served until the peer has read enough of what went before.
  bool stalled_ = false;
  bool waitingForRoom_ = false;
  /// Reading waits until the requests read have been served.
  bool paused_ = false;
  bool hearing_ = true;
  bool drainedPosted_ = false;
  const RealTime::time_point connected_ = RealTime::now();
  RealTime::time_point lastMoved_ = connected_;
  std::optional<RealTime::time_point> requestBegun_;
};

bool Pool::admit(const asio::ip::address& address) {
  if (!occupancy.hasRoomFrom(address)) return false;
  if (occupancy.full()) {
    Socket* idlest = strangers.first();
    if (idlest == nullptr) return false;
    idlest->drop();
  }
  occupancy.enter(address);
  return true;
}

void Pool::shedUnfinished() {
  while (unfinishedBytes > service.maxUnfinishedBytes) unfinished.first()->drop();
}

/// A descriptor held back so that, when all the others are taken, a newcomer can still be accepted and closed.
class Reserve {
 public:
  Reserve() { take(); }
  Reserve(const Reserve&) = delete;
  Reserve& operator=(const Reserve&) = delete;
  ~Reserve() { release(); }

  void take() {
    if (descriptor_ < 0) descriptor_ = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  }
  void release() {
    if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
  }

 private:
  int descriptor_ = -1;
};

bool isOutOfDescriptors(const std::error_code& error) {
  return error == asio::error::no_descriptors ||
         (error.category() == asio::system_category() && error.value() == ENFILE);
}

class Port {
 public:
  Port(asio::io_context& io, const tcp::endpoint& endpoint, Service service, Commons& commons)
      : acceptor_(io, endpoint), pause_(io), pool_(std::move(service), commons) {
    accept();
  }

  [[nodiscard]] std::uint16_t number() const { return acceptor_.local_endpoint().port(); }

 private:
  void accept() {
    acceptor_.async_accept([this](std::error_code error, tcp::socket socket) {
      if (isOutOfDescriptors(error) && turnAway()) return accept();
      if (error) {
        pause_.expires_after(kAcceptPause);
        return pause_.async_wait([this](std::error_code) { accept(); });
      }
      std::error_code unknown;
      const auto peer = socket.remote_endpoint(unknown).address();
      // Refused at once: a peer that may not stay must not hold a descriptor while it waits.
      if (!unknown && pool_.admit(peer)) std::make_shared<Socket>(std::move(socket), peer, pool_)->start();
      accept();
    });
  }

  /// Closes the first newcomer that waits, with the reserve's descriptor, rather than leave it hanging. False if
  /// none could be taken in.
  bool turnAway() {
    reserve_.release();
    std::error_code ignored;
    acceptor_.native_non_blocking(true, ignored);
    const int newcomer = ::accept4(acceptor_.native_handle(), nullptr, nullptr, SOCK_CLOEXEC);
    if (newcomer >= 0) ::close(newcomer);
    reserve_.take();
    return newcomer >= 0;
  }

  tcp::acceptor acceptor_;
  asio::steady_timer pause_;
  Reserve reserve_;
  Pool pool_;
};

}  // namespace

struct Network::Loop {
  asio::io_context io{1};
  asio::steady_timer sweeper{io};
  asio::steady_timer ticker{io};
  std::list<Port> ports;
  Commons commons;

  void repeat(asio::steady_timer& timer, std::chrono::milliseconds period, std::function<void()> action) {
    timer.expires_after(period);
    timer.async_wait([this, &timer, period, action = std::move(action)](std::error_code error) {
      if (error) return;
      action();
      repeat(timer, period, action);
    });
  }

  void sweep() {
    const auto now = RealTime::now();
    for (const auto& socket : commons.sockets) socket->dropIfIdle(now);
    if (commons.letGo >= kTrimAfterBytes) {
      commons.letGo = 0;
      malloc_trim(0);
    }
  }
};

Network::Network() : loop_(std::make_unique<Loop>()) {
  loop_->repeat(loop_->sweeper, kSweepPeriod, [this] { loop_->sweep(); });
}

Network::~Network() = default;

std::uint16_t Network::listen(const std::string& address, std::uint16_t port, Service service) {
  try {
    const tcp::endpoint endpoint(asio::ip::make_address(address), port);
    return loop_->ports.emplace_back(loop_->io, endpoint, std::move(service), loop_->commons).number();
  } catch (const std::system_error& error) {
    throw std::runtime_error(fmt::format("cannot listen on {} port {}: {}", address, port, error.code().message()));
  }
}

void Network::poll() { loop_->io.poll(); }

void Network::wait(std::chrono::milliseconds most) {
  loop_->io.run_one_for(most);
  loop_->io.poll();
}

bool Network::stopped() const { return loop_->io.stopped(); }

void Network::serveTurn() {
  std::vector<std::shared_ptr<Socket>> turn;
  for (Socket* socket : loop_->commons.waiting.members()) turn.push_back(socket->shared_from_this());
  for (const auto& socket : turn) socket->serveOne();
}

bool Network::busy() const { return !loop_->commons.waiting.empty(); }

void Network::release() {
  std::vector<std::shared_ptr<Socket>> holding;
  for (Socket* socket : loop_->commons.holding.members()) holding.push_back(socket->shared_from_this());
  for (const auto& socket : holding) socket->release();
}

void Network::run(std::chrono::milliseconds period, const std::function<void()>& tick) {
  loop_->repeat(loop_->ticker, period, tick);
  loop_->io.run();
}

void Network::stop() { loop_->io.stop(); }

void Network::dropAll() {
  for (const auto& socket : loop_->commons.sockets) socket->drop();
}

}  // namespace server
