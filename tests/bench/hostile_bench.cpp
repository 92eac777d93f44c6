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
#include "protocol/messages/session.h"
#include "protocol/messages/user.h"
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

/// Logs in again and again on new connections, and pings, timing each answer.
class Honest : public Rounds {
 public:
  explicit Honest(std::uint16_t port) : port_(port) {
    ScriptedClient client(port, {}, loopback(kHonest));
    login_ = client.call(UserGuest{});
  }

  /// One round: a login on a new connection, then a ping.
  void round() {
    time([this] {
      ScriptedClient client(port_, {}, loopback(kHonest));
      return client.errOf(UserRelogin{login_.uid, login_.authid}) == 0 && client.errOf(Ping{}) == 0;
    });
  }

 private:
  std::uint16_t port_;
  Login login_;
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
  struct Member {
    in_addr_t address;
    Login login;
    /// Null while it is being replaced.
    std::optional<ScriptedClient> link;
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
    member.link.emplace(port_, std::function<void()>{}, member.address);
    member.offset = 0;
    try {
      member.link->call(UserRelogin{member.login.uid, member.login.authid});
      ++logins_;
    } catch (const std::exception&) {
      member.link.reset();  // Tried again on the next round.
    }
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

BENCHMARK(SlowDrip)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(HalfFrames)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(DeafDownloads)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(GuestFlood)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(RequestFlood)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(SilentCrowd)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(UnreadDownloads)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();
BENCHMARK(HalfFrameCrowd)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
