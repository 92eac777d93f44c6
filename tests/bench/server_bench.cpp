// 1,000 matches at once against a real rozu-server, at a human pace. The budget: 99% of the replies within 20 ms, and
// the server under 200 MB, which scripts/bench compares. Takes a minute.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <deque>
#include <fstream>
#include <numbers>
#include <vector>

#include <benchmark/benchmark.h>
#include <sys/epoll.h>
#include <sys/resource.h>

#include "base/disk.h"
#include "base/random.h"
#include "physics/stroke.h"
#include "protocol/messages/moves.h"
#include "protocol/messages/play.h"
#include "protocol/messages/session.h"
#include "support/scripted_client.h"
#include "support/server_process.h"

namespace {

using namespace protocol;

// Two thousand simulated players share one thread and one epoll loop, and talk to a server in a
// process of its own. Replies and pushes drive each player's state: a match or a verdict that
// gives it the turn arms a countdown of moves, which the loop then sends as they fall due. Each
// request is stamped when sent and its delay goes into one tally, which needs no lock because a
// single thread writes it.
constexpr int kMatches = 1000;
constexpr double kRunSeconds = 60;
constexpr int kPlayersPerAddress = 16;

double now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

struct Tally {
  std::vector<double> latencies;
  int shots = 0;
  int refusals = 0;
  // Goes up when a player's match begins and down when it is won or lost. Each match counts twice,
  // so the report halves it.
  int playersInMatches = 0;
};

/// Aims twice a second for a few seconds, shoots at random, and looks for a new match when one ends.
class Player {
 public:
  Player(std::uint16_t port, in_addr_t from, base::Random& random, Tally& tally)
      : client_(port, {}, from), random_(random), tally_(tally) {
    client_.call(UserGuest{});
    // The first pings are spread over 15 seconds, so that the players don't all ping at once.
    nextPing_ = now() + random.real(0, 15);
  }

  [[nodiscard]] int descriptor() const { return client_.descriptor(); }

  // Sent without `request`, so the delay of its reply is not among the latencies.
  void apply() { application_ = client_.send(PlayApply{1}); }

  void receive() {
    client_.receive();
    // Replies are taken in the order of sending, and the first one still missing ends the loop. A
    // reply that overtook it would wait here, and its latency would grow.
    for (; !sent_.empty(); sent_.pop_front()) {
      const auto reply = client_.take(sent_.front().ticket);
      if (!reply) break;
      tally_.latencies.push_back(now() - sent_.front().time);
      tally_.refusals += reply->err ? 1 : 0;
    }
    if (const auto match = client_.take(application_); match && !match->err) {
      ++tally_.playersInMatches;
      beginTurn(*match);
    }
    // The list is swapped for an empty one first, so each push is handled once and the loop walks
    // a list that no call in its body can change.
    for (const Message& push : std::exchange(client_.pushes, {})) {
      if (push.cmd == Playing::kCommand) beginTurn(decodeAs<Verdict>(push.fields()).value());
      if (push.cmd != Win::kCommand && push.cmd != Lose::kCommand) continue;
      --tally_.playersInMatches;
      request(UserGetInfo{});
      apply();
    }
  }

  // Sends at most one ping and one move a call. Due times advance by fixed steps, not from the
  // present, so a late call doesn't shift the later ones. With 4 moves left, three aims go out
  // half a second apart and the shot follows 1.5 seconds after the first.
  void act(double time) {
    if (time >= nextPing_) {
      nextPing_ += 15;
      request(Ping{});
    }
    if (movesLeft_ == 0 || time < nextMove_) return;
    nextMove_ += 0.5;
    const double angle = random_.real(0, 2 * std::numbers::pi);
    const physics::Direction aim = physics::toDirection(std::cos(angle), std::sin(angle));
    if (--movesLeft_ > 0) return request(MoveRequest<MoveSubline>{{aim.x, aim.y}});
    ++tally_.shots;
    request(MoveRequest<Hit>{{random_.real(0.3, 1) * physics::ONE, aim.x, aim.y, 0, 0, map_[0], map_[1]}});
  }

 private:
  struct Sent {
    support::ScriptedClient::Ticket<Reply> ticket;
    double time = 0;
  };

  void request(const auto& request) {
    // Taken before sending, so the latency includes the send itself.
    const double time = now();
    sent_.push_back({{client_.send(request).seqid}, time});
  }

  void beginTurn(const MatchState& state) {
    if (state.player != kThisPlayer) return;
    map_ = state.map;
    movesLeft_ = random_.between(4, 16);
    nextMove_ = now() + random_.real(1, 3);
  }

  support::ScriptedClient client_;
  base::Random& random_;
  Tally& tally_;
  support::ScriptedClient::Ticket<MatchReply> application_;
  std::deque<Sent> sent_;
  BallMap map_{};
  int movesLeft_ = 0;
  double nextMove_ = 0;
  double nextPing_ = 0;
};

double peakMegabytes(pid_t process) {
  std::ifstream status("/proc/" + std::to_string(process) + "/status");
  // If the process is gone or the line is missing, the reading fails and the result stays 0.
  for (std::string word; status >> word && word != "VmHWM:";) {
  }
  double kilobytes = 0;
  status >> kilobytes;
  return kilobytes / 1024;
}

void play(std::deque<Player>& players) {
  const int events = epoll_create1(EPOLL_CLOEXEC);
  for (Player& player : players) {
    // The event carries the player's address, so `players` must not move its elements while the
    // loop runs.
    epoll_event interest{.events = EPOLLIN, .data = {.ptr = &player}};
    epoll_ctl(events, EPOLL_CTL_ADD, player.descriptor(), &interest);
    player.apply();
  }
  std::vector<epoll_event> ready(players.size());
  for (const double end = now() + kRunSeconds; now() < end;) {
    // The wait ends after 1 ms even without replies, so that due moves still go out. A failed wait
    // gives -1, and the loop over events is skipped.
    const int count = epoll_wait(events, ready.data(), static_cast<int>(ready.size()), 1);
    for (int i = 0; i < count; ++i) static_cast<Player*>(ready[static_cast<std::size_t>(i)].data.ptr)->receive();
    const double time = now();
    for (Player& player : players) player.act(time);
  }
  close(events);
}

void ThousandMatches(benchmark::State& state) {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  // Every player holds a socket, and 2,000 exceed a common soft limit of 1,024. The server process
  // inherits the raised limit, so this comes before its start.
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);

  const base::TempDir data;
  const support::ServerProcess server(data.path());
  base::Random random(1);
  Tally tally;
  std::deque<Player> players;
  // Players come from many addresses, as they would over the internet.
  for (int count = 0; count < 2 * kMatches; ++count) {
    // Players 0 to 15 get 10, the next sixteen 11, and the last, 1999, gets 134.
    players.emplace_back(server.ports.game, support::loopback(10 + count / kPlayersPerAddress), random, tally);
  }
  for ([[maybe_unused]] auto _ : state) play(players);

  std::ranges::sort(tally.latencies);
  const auto millis = [&](double share) {
    // Needs the sorted list. With 101 latencies, a share of 0.5 picks index 50, the middle one.
    return 1000 * tally.latencies.at(static_cast<std::size_t>(share * static_cast<double>(tally.latencies.size() - 1)));
  };
  const double megabytes = peakMegabytes(server.pid());
  state.counters = {{"matches", tally.playersInMatches / 2.0},
                    {"replies", static_cast<double>(tally.latencies.size())},
                    {"shots", tally.shots},
                    {"p50_ms", millis(0.5)},
                    {"p99_ms", millis(0.99)},
                    {"max_ms", millis(1)},
                    {"server_MB", megabytes}};
  if (tally.refusals > 0) state.SkipWithError("honest moves were refused");
}

BENCHMARK(ThousandMatches)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
