// Hostile peers against a real rozu-server with its usual limits, and an honest player from another address beside
// them. Each load reports how long the honest player waits for a login and a ping while it runs, how many of the
// player's requests went unanswered, and the server's memory while the load runs and once it has gone.

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <deque>
#include <fstream>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <benchmark/benchmark.h>
#include <poll.h>
#include <sys/resource.h>

#include "base/disk.h"
#include "protocol/messages/friends.h"
#include "protocol/messages/play.h"
#include "protocol/messages/session.h"
#include "protocol/messages/user.h"
#include "server/features/features.h"
#include "server/options.h"
#include "server/store/database.h"
#include "support/many_accounts.h"
#include "support/paths.h"
#include "support/scripted_client.h"
#include "support/server_process.h"

namespace {

using namespace protocol;
using support::loopback;
using support::RawClient;
using support::ScriptedClient;
using Clock = std::chrono::steady_clock;

constexpr double kLoadSeconds = 10;
constexpr std::uint8_t kHostile = 1;
constexpr std::uint8_t kHonest = 2;
/// A crowd comes from 127.0.0.10 onwards, as many from each address as the server lets one hold.
constexpr std::uint8_t kFirstOfCrowd = 10;
constexpr int kLinksPerAddress = 64;
/// So that a crowd that the server keeps closing leaves time for the honest player's rounds.
constexpr int kComebacksAtOnce = 256;

double megabytes(pid_t process, const std::string& field) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  for (std::string word; status >> word && word != field + ":";) {
  }
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

/// A real server with a folder of its own, which may open `descriptors` at most (0: all that it may), beside which
/// this process may open as many connections as a crowd needs.
class HostileServer : private base::TempDir, public support::ServerProcess {
 public:
  explicit HostileServer(rlim_t descriptors = 0) : support::ServerProcess(path(), descriptors) {
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
  }
};

/// The honest player's rounds: how long each took, and how many failed.
class Rounds {
 public:
  /// Times one round, which fails when `succeeds` says so or throws.
  void time(const std::function<bool()>& succeeds) {
    const auto start = Clock::now();
    try {
      failures += succeeds() ? 0 : 1;
    } catch (const std::exception&) {
      ++failures;  // Nothing came for many seconds.
    }
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }

  void report(benchmark::State& state) {
    std::ranges::sort(times);
    const auto at = [&](double share) {
      return times.empty() ? 0 : times[static_cast<std::size_t>(share * static_cast<double>(times.size() - 1))];
    };
    state.counters["honest_p50_ms"] = at(0.5);
    state.counters["honest_p99_ms"] = at(0.99);
    state.counters["honest_max_ms"] = at(1);
    state.counters["honest_rounds"] = static_cast<double>(times.size());
    state.counters["honest_failures"] = failures;
    state.counters["honest_answered_pct"] =
        times.empty() ? 0 : 100 * (1 - static_cast<double>(failures) / static_cast<double>(times.size()));
  }

  std::vector<double> times;
  int failures = 0;
};

/// Honest players from one address, each of whom logs in again and again within the pace of an account, taking turns.
class HonestAccounts {
 public:
  explicit HonestAccounts(std::uint16_t port) {
    for (Login& login : logins_) login = ScriptedClient(port, {}, loopback(kHonest)).call(UserGuest{});
  }

  /// The next player's credentials.
  const Login& next() { return logins_[next_++ % logins_.size()]; }

 private:
  /// Enough that each, at a round every 20 ms or so, stays within its account's pace.
  std::array<Login, 16> logins_;
  std::size_t next_ = 0;
};

/// Logs in again and again on new connections, and pings, timing each answer.
class Honest : public Rounds {
 public:
  explicit Honest(std::uint16_t port) : port_(port), accounts_(port) {}

  /// One round: a login on a new connection, then a ping.
  void round() {
    time([this] {
      ScriptedClient client(port_, {}, loopback(kHonest));
      const Login& login = accounts_.next();
      return client.errOf(UserRelogin{login.uid, login.authid}) == 0 && client.errOf(Ping{}) == 0;
    });
  }

 private:
  std::uint16_t port_;
  HonestAccounts accounts_;
};

/// Runs `load` and honest rounds by turns for a while, and notes the server's memory meanwhile and after.
template <class Player>
void run(benchmark::State& state, const support::ServerProcess& server, Player& honest,
         const std::function<void()>& load, const std::function<void()>& leave) {
  state.counters["server_MB_before"] = megabytes(server.pid(), "VmRSS");
  for ([[maybe_unused]] auto _ : state) {
    for (const auto end = Clock::now() + std::chrono::duration<double>(kLoadSeconds); Clock::now() < end;) {
      load();
      honest.round();
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  }
  state.counters["server_MB_during"] = megabytes(server.pid(), "VmRSS");
  leave();
  std::this_thread::sleep_for(std::chrono::seconds(3));
  state.counters["server_MB_after"] = megabytes(server.pid(), "VmRSS");
  state.counters["server_MB_peak"] = megabytes(server.pid(), "VmHWM");
  honest.report(state);
}

/// Peers from one address that never finish a request, adding a byte a second, and come back when cut off; the
/// server may open only 200 descriptors.
void SlowDrip(benchmark::State& state) {
  const HostileServer server{200};
  Honest honest(server.ports.game);
  std::list<RawClient> drips;
  auto nextByte = Clock::now();
  const auto load = [&] {
    drips.remove_if([](RawClient& drip) { return (drip.read(), drip.isClosed()); });
    while (drips.size() < 300) {
      drips.emplace_back(server.ports.game, std::function<void()>{}, loopback(kHostile))
          .write(std::string_view("\x40\0\0\0", 4));
    }
    if (Clock::now() < nextByte) return;
    nextByte += std::chrono::seconds(1);
    for (RawClient& drip : drips) drip.write("{");
  };
  run(state, server, honest, load, [&] { drips.clear(); });
}

/// 2,000 connections from one address, each holding most of the largest request there can be.
void HalfFrames(benchmark::State& state) {
  const HostileServer server;
  Honest honest(server.ports.game);
  constexpr std::size_t kBody = 60'000;
  const std::string half = frame(std::string(kBody + 4'000, ' ')).substr(0, 4 + kBody);
  std::deque<RawClient> holders;
  int held = 0;
  const auto load = [&] {
    if (!holders.empty()) return;
    for (int count = 0; count < 2'000; ++count) {
      holders.emplace_back(server.ports.game, std::function<void()>{}, loopback(kHostile)).write(half);
    }
  };
  run(state, server, honest, load, [&] {
    for (RawClient& holder : holders) held += (holder.read(), holder.isClosed()) ? 0 : 1;
    holders.clear();
  });
  state.counters["hostile_held"] = held;
}

/// The largest file published, and a request for it.
struct LargestFile {
  LargestFile() {
    const auto root = support::buildDir() / "content";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
      if (entry.is_regular_file() && entry.file_size() > size) {
        size = entry.file_size();
        path = entry.path();
      }
    }
    request = "GET /" + std::filesystem::relative(path, root).string() + " HTTP/1.1\r\n\r\n";
  }

  std::filesystem::path path;
  std::uintmax_t size = 0;
  std::string request;
};

/// 60 peers that ask for the largest file published and never read a byte of it.
void DeafDownloads(benchmark::State& state) {
  const HostileServer server;
  Honest honest(server.ports.game);
  const LargestFile largest;
  const std::string& request = largest.request;
  std::deque<RawClient> deaf;
  const auto load = [&] {
    while (deaf.size() < 60)
      deaf.emplace_back(server.ports.content, std::function<void()>{}, loopback(kHostile)).write(request);
  };
  run(state, server, honest, load, [&] { deaf.clear(); });
  state.counters["file_MB"] = static_cast<double>(largest.size) / (1 << 20);
}

/// One connection asking for new guests as fast as they come.
void GuestFlood(benchmark::State& state) {
  const HostileServer server;
  Honest honest(server.ports.game);
  ScriptedClient flood(server.ports.game, {}, loopback(kHostile));
  int made = 0;
  const auto load = [&] {
    for (const auto end = Clock::now() + std::chrono::milliseconds(50); Clock::now() < end;) {
      made += flood.errOf(UserGuest{}) == 0 ? 1 : 0;
    }
  };
  run(state, server, honest, load, [] {});
  state.counters["guests_made"] = made;
}

/// Downloads the largest file again and again on new connections, timing each.
class HonestDownload : public Rounds {
 public:
  HonestDownload(std::uint16_t port, const LargestFile& file) : port_(port), file_(file) {}

  void round() {
    time([this] {
      RawClient client(port_, {}, loopback(kHonest));
      client.write(file_.request);
      const std::string bytes = client.readToEnd();
      return bytes.starts_with("HTTP/1.1 200") && bytes.size() > file_.size;
    });
  }

 private:
  std::uint16_t port_;
  const LargestFile& file_;
};

/// Peers from many addresses, as many from each as it may hold, that each send `opening` and nothing more. One that
/// the server closes comes back at once, and so does one older than `lifetime`.
class Crowd {
 public:
  Crowd(std::uint16_t port, int addresses, std::string opening, Clock::duration lifetime = Clock::duration::max())
      : port_(port), addresses_(addresses), opening_(std::move(opening)), lifetime_(lifetime) {}

  /// Brings back those that have gone.
  void keepUp() {
    const auto now = Clock::now();
    if (peers_.empty()) {
      for (int address = 0; address < addresses_; ++address) {
        for (int count = 0; count < kLinksPerAddress; ++count) peers_.push_back(join(address, now));
      }
      return;
    }
    std::vector<pollfd> watched;
    for (const Peer& peer : peers_) watched.push_back({.fd = peer.client->descriptor(), .events = POLLRDHUP});
    ::poll(watched.data(), watched.size(), 0);
    int back = 0;
    for (std::size_t i = 0; i < peers_.size() && back < kComebacksAtOnce; ++i) {
      if (watched[i].revents != 0 || now - peers_[i].since > lifetime_) {
        ++back;
        ++comebacks;
        peers_[i] = join(peers_[i].address, now);
      }
    }
  }

  void leave() { peers_.clear(); }

  int comebacks = 0;

 private:
  struct Peer {
    std::unique_ptr<RawClient> client;
    int address = 0;
    Clock::time_point since;
  };

  Peer join(int address, Clock::time_point now) {
    // Reading nothing, it soon closes its window, where the system would otherwise take megabytes on its behalf.
    auto client = std::make_unique<RawClient>(port_, std::function<void()>{},
                                              loopback(static_cast<std::uint8_t>(kFirstOfCrowd + address)), 4096);
    client->write(opening_);
    return {std::move(client), address, now};
  }

  std::uint16_t port_;
  int addresses_;
  std::string opening_;
  Clock::duration lifetime_;
  std::vector<Peer> peers_;
};

/// Runs `crowd` beside the honest player.
template <class Player>
void besiege(benchmark::State& state, const support::ServerProcess& server, Player& honest, Crowd& crowd) {
  const auto keepUp = [&] { crowd.keepUp(); };
  run(state, server, honest, keepUp, [&] { crowd.leave(); });
  state.counters["hostile_comebacks"] = crowd.comebacks;
}

/// 8,000 connections from 125 addresses that never send a byte, as many as the game server takes.
void SilentCrowd(benchmark::State& state) {
  const HostileServer server;
  Honest honest(server.ports.game);
  Crowd crowd(server.ports.game, 125, "");
  besiege(state, server, honest, crowd);
}

/// 1,024 connections from 16 addresses asking for the largest file and reading none of it, more than the content
/// server takes, beside an honest player downloading it.
void UnreadDownloads(benchmark::State& state) {
  const HostileServer server;
  const LargestFile largest;
  HonestDownload honest(server.ports.content, largest);
  // A download that the server has closed cannot be told from one that is slow, so each comes back after a while.
  Crowd crowd(server.ports.content, 16, largest.request, std::chrono::seconds(3));
  besiege(state, server, honest, crowd);
}

/// 8,064 connections from 126 addresses, each sending 60 KB of a 65 KB request and no more.
void HalfFrameCrowd(benchmark::State& state) {
  const HostileServer server;
  Honest honest(server.ports.game);
  constexpr std::size_t kBody = 60'000;
  Crowd crowd(server.ports.game, 126, frame(std::string(kBody + 5'000, ' ')).substr(0, 4 + kBody));
  besiege(state, server, honest, crowd);
}

/// One of a crowd that logs in.
struct CrowdMember {
  in_addr_t address;
  Login login;
  /// Null while it is being replaced.
  std::optional<ScriptedClient> link;

  /// Logs in again on a new connection; one that fails leaves `link` empty, to be tried again on the next round.
  bool reconnect(std::uint16_t port) {
    link.emplace(port, std::function<void()>{}, address);
    try {
      link->call(UserRelogin{login.uid, login.authid});
      return true;
    } catch (const std::exception&) {
      link.reset();
      return false;
    }
  }
};

/// Connections from many addresses, each the guest of its own, that send "guide.finish" for a step already done as
/// fast as the server takes it, and read what comes back. One that is closed logs in again on a new connection. They
/// run on a thread of their own, so that they never pause while the honest player waits.
class RequestCrowd {
 public:
  RequestCrowd(std::uint16_t port, int addresses, int perAddress) : port_(port) {
    for (int address = 0; address < addresses; ++address) {
      for (int count = 0; count < perAddress; ++count) {
        Member& member = members_.emplace_back();
        member.address = crowdAddress(address);
        ScriptedClient client(port, {}, member.address);
        member.login = client.call(UserGuest{});
        client.call(GuideFinish{1});
      }
    }
    for (int seqid = 1; seqid <= 256; ++seqid) requests_ += packRequest(seqid, GuideFinish{1});
    thread_ = std::thread([this] { flood(); });
  }
  RequestCrowd(const RequestCrowd&) = delete;
  RequestCrowd& operator=(const RequestCrowd&) = delete;
  ~RequestCrowd() { stop(); }

  void stop() {
    going_ = false;
    if (thread_.joinable()) thread_.join();
  }

  void report(benchmark::State& state) const {
    state.counters["crowd_connections"] = static_cast<double>(members_.size());
    state.counters["crowd_MB_sent"] = static_cast<double>(sent_) / (1 << 20);
    state.counters["crowd_logins"] = logins_;
  }

 private:
  struct Member : CrowdMember {
    std::size_t offset = 0;
  };

  /// 127.0.1.1, 127.0.1.2 and so on.
  static in_addr_t crowdAddress(int n) { return (in_addr_t{127} << 24) | (1u << 8) | static_cast<in_addr_t>(n + 1); }

  void flood() {
    std::vector<pollfd> waiting(members_.size());
    std::array<char, 1 << 16> unread{};
    while (going_) {
      for (std::size_t index = 0; index < members_.size(); ++index) {
        Member& member = members_[index];
        if (!member.link || member.link->isClosed()) login(member);
        waiting[index] = {.fd = member.link->descriptor(), .events = POLLIN | POLLOUT};
      }
      ::poll(waiting.data(), waiting.size(), 10);
      for (std::size_t index = 0; index < members_.size(); ++index) {
        Member& member = members_[index];
        if (waiting[index].revents & (POLLIN | POLLHUP | POLLERR)) {
          const auto count = recv(waiting[index].fd, unread.data(), unread.size(), MSG_DONTWAIT);
          if (count == 0 || (count < 0 && errno != EAGAIN)) member.link.reset();
        }
        if (member.link && (waiting[index].revents & POLLOUT)) {
          const auto count = ::send(waiting[index].fd, requests_.data() + member.offset,
                                    requests_.size() - member.offset, MSG_DONTWAIT | MSG_NOSIGNAL);
          if (count > 0) {
            sent_ += static_cast<std::size_t>(count);
            member.offset = (member.offset + static_cast<std::size_t>(count)) % requests_.size();
          }
        }
      }
    }
  }

  void login(Member& member) {
    member.offset = 0;
    logins_ += member.reconnect(port_) ? 1 : 0;
  }

  std::uint16_t port_;
  std::deque<Member> members_;
  std::string requests_;
  std::atomic<bool> going_ = true;
  std::size_t sent_ = 0;
  int logins_ = 0;
  std::thread thread_;
};

/// 32 connections from 8 addresses asking again and again for what changes nothing.
void RequestFlood(benchmark::State& state) {
  const HostileServer server;
  Honest honest(server.ports.game);
  RequestCrowd crowd(server.ports.game, 8, 4);
  run(
      state, server, honest, [] {}, [&] { crowd.stop(); });
  crowd.report(state);
}

/// The rounds of players who start the game: the gate, then on a new connection the version check, a login and a
/// ping, timing each whole round.
class HonestStart : public Rounds {
 public:
  explicit HonestStart(const server::Ports& ports) : ports_(ports), accounts_(ports.game) {}

  void round() {
    time([this] {
      RawClient gate(ports_.gate, {}, loopback(kHonest));
      if (gate.readToEnd().find(GateAnswer::kCommand) == std::string::npos) return false;
      ScriptedClient client(ports_.game, {}, loopback(kHonest));
      const Login& login = accounts_.next();
      return client.errOf(VersionCheck{}) == 0 && client.errOf(UserRelogin{login.uid, login.authid}) == 0 &&
             client.errOf(Ping{}) == 0;
    });
  }

 private:
  server::Ports ports_;
  HonestAccounts accounts_;
};

/// What the server's pace allows one account in a second, in turns.
double turnsPerSecond() { return 1000.0 / static_cast<double>(server::Limits{}.requestInterval.count()); }

/// Guests from many addresses, each on a connection of its own, that each send what `next` gives them, evenly at
/// `perSecond`, or at 0 as often as they are answered, and read what comes back. One that is closed logs in again on a
/// new connection. They run on a thread of their own, so that they never pause while the honest player waits.
class PacedCrowd {
 public:
  /// The request that member `index` sends next, packed with `seqid`.
  using Next = std::function<std::string(const PacedCrowd&, std::size_t index, std::int64_t seqid)>;

  PacedCrowd(std::uint16_t port, int addresses, int perAddress, double perSecond, Next next)
      : port_(port),
        period_(perSecond > 0
                    ? std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1 / perSecond))
                    : Clock::duration::zero()),
        next_(std::move(next)) {
    for (int address = 0; address < addresses; ++address) {
      for (int count = 0; count < perAddress; ++count) {
        Member& member = members_.emplace_back();
        member.address = loopback(static_cast<std::uint8_t>(kFirstOfCrowd + address));
        member.link.emplace(port, std::function<void()>{}, member.address);
        member.login = member.link->call(UserGuest{});
      }
    }
    const auto start = Clock::now();
    for (std::size_t index = 0; index < members_.size(); ++index) {
      members_[index].due = start + period_ * static_cast<long>(index) / static_cast<long>(members_.size());
    }
    thread_ = std::thread([this] { pace(); });
  }
  PacedCrowd(const PacedCrowd&) = delete;
  PacedCrowd& operator=(const PacedCrowd&) = delete;
  ~PacedCrowd() { stop(); }

  [[nodiscard]] const Login& login(std::size_t index) const { return members_[index].login; }
  [[nodiscard]] std::size_t size() const { return members_.size(); }

  void stop() {
    going_ = false;
    if (thread_.joinable()) thread_.join();
  }

  void report(benchmark::State& state) const {
    state.counters["crowd_members"] = static_cast<double>(members_.size());
    state.counters["crowd_requests_sent"] = static_cast<double>(sent_);
    state.counters["crowd_logins_again"] = logins_;
  }

 private:
  struct Member : CrowdMember {
    Clock::time_point due;
    std::int64_t seqid = 0;
    /// What has come back, and whether a request waits for its answer, when it asks as often as it is answered.
    FrameParser replies;
    bool asking = false;
  };

  void pace() {
    std::vector<pollfd> waiting(members_.size());
    std::array<char, 1 << 16> unread{};
    while (going_) {
      const auto now = Clock::now();
      for (std::size_t index = 0; index < members_.size(); ++index) {
        Member& member = members_[index];
        if (!member.link || member.link->isClosed()) login(member);
        const bool eager = period_ == Clock::duration::zero();
        for (; member.link && (eager ? !member.asking : member.due <= now); member.due += period_) {
          if (!member.link->write(next_(*this, index, member.seqid += 1))) member.link.reset();
          member.asking = true;
          ++sent_;
        }
        waiting[index] = {.fd = member.link ? member.link->descriptor() : -1, .events = POLLIN};
      }
      ::poll(waiting.data(), waiting.size(), 1);
      for (std::size_t index = 0; index < members_.size(); ++index) {
        if (waiting[index].fd < 0 || (waiting[index].revents & (POLLIN | POLLHUP | POLLERR)) == 0) continue;
        Member& member = members_[index];
        const auto count = recv(waiting[index].fd, unread.data(), unread.size(), MSG_DONTWAIT);
        if (count == 0 || (count < 0 && errno != EAGAIN)) member.link.reset();
        if (count <= 0) continue;
        member.replies.push(std::string_view(unread.data(), static_cast<std::size_t>(count)));
        while (const auto reply = member.replies.poll()) member.asking = member.asking && !reply->isReply();
      }
    }
  }

  void login(Member& member) {
    member.seqid = 0;
    member.replies = FrameParser();
    member.asking = false;
    logins_ += member.reconnect(port_) ? 1 : 0;
  }

  std::uint16_t port_;
  Clock::duration period_;
  Next next_;
  std::deque<Member> members_;
  std::atomic<bool> going_ = true;
  std::size_t sent_ = 0;
  int logins_ = 0;
  std::thread thread_;
};

/// Searches for a short text, a common one, one that finds nobody and none at all, by turns.
std::string nextSearch(std::int64_t seqid) {
  static const std::array<std::string, 4> kTexts = {"*1", "*10", "zzqq", ""};
  return packRequest(seqid, UserSearchFriend{kTexts[static_cast<std::size_t>(seqid) % kTexts.size()], 0});
}

/// Puts `accounts` accounts into the database in `folder` of a server that has made its tables and stopped: guests, and
/// every third with a name of its own.
struct Accounts {
  Accounts(const std::filesystem::path& folder, int accounts) {
    { const support::ServerProcess first(folder); }
    server::Database database(folder / "server.db");
    database.transact([&] {
      database.run(
          "WITH RECURSIVE n(i) AS (SELECT 1001 UNION ALL SELECT i + 1 FROM n WHERE i < 1000 + ?) "
          "INSERT INTO accounts (id, nickname) SELECT i, CASE WHEN i % 3 = 0 THEN 'Player' || i ELSE '*' || i END "
          "FROM n",
          std::int64_t{accounts});
    });
  }
};

/// A real server that holds `accounts` accounts when it starts.
class PopulatedServer : private base::TempDir, private Accounts, public support::ServerProcess {
 public:
  explicit PopulatedServer(int accounts) : Accounts(path(), accounts), support::ServerProcess(path()) {}
};

/// Runs a paced crowd of `addresses` times `perAddress` guests beside the honest player starting the game.
void paced(benchmark::State& state, const support::ServerProcess& server, int addresses, int perAddress,
           double perSecond, const PacedCrowd::Next& next) {
  HonestStart honest(server.ports);
  PacedCrowd crowd(server.ports.game, addresses, perAddress, perSecond, next);
  run(
      state, server, honest, [] {}, [&] { crowd.stop(); });
  crowd.report(state);
}

const double kSearchesPerSecond = turnsPerSecond() / server::kFriendSearchTurns;

/// A popular server: 100,000 accounts, a quarter of them with "ann" in their names, 3,000 of two characters, and 50
/// with 20,000 friends each.
class CrowdedServer : private base::TempDir, public support::ServerProcess {
 public:
  CrowdedServer() : support::ServerProcess(populated(path())) {}

 private:
  static const std::filesystem::path& populated(const std::filesystem::path& folder) {
    { const support::ServerProcess first(folder); }
    server::Database database(folder / "server.db");
    support::addManyAccounts(database, 100'000, 3'000, 50, 20'000);
    return folder;
  }
};

/// The costliest searches there are: 255 bytes of the commonest trigrams, 14 of them, and a short common name.
std::string nextCraftedSearch(std::int64_t seqid) {
  static const std::array<std::string, 4> kTexts = [] {
    std::string anns;
    std::string annas;
    while (anns.size() < 255) anns += "ann";
    while (annas.size() + 4 <= 255) annas += "anna";
    return std::array<std::string, 4>{anns, annas + "ann", "annaannaannaan", "Ann"};
  }();
  return packRequest(seqid, UserSearchFriend{kTexts[static_cast<std::size_t>(seqid) % kTexts.size()], 0});
}

/// The records of 50 accounts with 20,000 friends each.
std::string nextCostlyRecords(std::int64_t seqid) {
  UserGetFriendsInfo request;
  for (int id = 100'001; id <= 100'050; ++id) request.userids.push_back(std::to_string(id));
  return packRequest(seqid, request);
}

/// 24 guests on the popular server asking what `next` gives as often as they are answered, from one address or two
/// each from 12.
template <std::string (*next)(std::int64_t)>
void costlyCrowd(benchmark::State& state, int addresses) {
  const CrowdedServer server;
  paced(state, server, addresses, 24 / addresses, 0,
        [](const PacedCrowd&, std::size_t, std::int64_t seqid) { return next(seqid); });
}

void CraftedSearchesFromOne(benchmark::State& state) { costlyCrowd<nextCraftedSearch>(state, 1); }
void CraftedSearchesFromMany(benchmark::State& state) { costlyCrowd<nextCraftedSearch>(state, 12); }
void CostlyRecordsFromOne(benchmark::State& state) { costlyCrowd<nextCostlyRecords>(state, 1); }
void CostlyRecordsFromMany(benchmark::State& state) { costlyCrowd<nextCostlyRecords>(state, 12); }

/// On a server holding 100,000 accounts, one guest searching for friends at its pace.
void SearchAmongMany(benchmark::State& state) {
  const PopulatedServer server(100'000);
  paced(state, server, 1, 1, kSearchesPerSecond,
        [](const PacedCrowd&, std::size_t, std::int64_t seqid) { return nextSearch(seqid); });
}

/// 2,048 guests from 32 addresses searching for friends at their pace.
void SearchCrowd(benchmark::State& state) {
  const HostileServer server;
  paced(state, server, 32, kLinksPerAddress, kSearchesPerSecond,
        [](const PacedCrowd&, std::size_t, std::int64_t seqid) { return nextSearch(seqid); });
}

/// 400 accounts from 8 addresses, each adding a friend and removing it again by turns at its pace, so that every
/// request changes the account.
void CommitCrowd(benchmark::State& state) {
  const HostileServer server;
  paced(state, server, 8, 50, turnsPerSecond(), [](const PacedCrowd& crowd, std::size_t index, std::int64_t seqid) {
    const std::string other = crowd.login((index + 1) % crowd.size()).uid;
    return seqid % 2 == 1 ? packRequest(seqid, FriendAdd{other}) : packRequest(seqid, FriendDelete{other});
  });
}

/// 1,024 guests from 16 addresses entering the first club's matchmaking and leaving it again by turns, at their pace.
void MatchmakingCrowd(benchmark::State& state) {
  const HostileServer server;
  const double requestsPerSecond = 2 * turnsPerSecond() / (server::kMatchEntryTurns + 1);
  paced(state, server, 16, kLinksPerAddress, requestsPerSecond, [](const PacedCrowd&, std::size_t, std::int64_t seqid) {
    return seqid % 2 == 1 ? packRequest(seqid, PlayApply{.id = 1}) : packRequest(seqid, PlayCancelApply{.id = 1});
  });
}

BENCHMARK(SlowDrip)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(HalfFrames)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(DeafDownloads)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(GuestFlood)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(RequestFlood)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(SilentCrowd)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(UnreadDownloads)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(HalfFrameCrowd)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(SearchAmongMany)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(SearchCrowd)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(CommitCrowd)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(MatchmakingCrowd)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(CraftedSearchesFromOne)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(CraftedSearchesFromMany)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(CostlyRecordsFromOne)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(CostlyRecordsFromMany)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
