#include "server/servers.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/resource.h>

#include "server/content_server.h"
#include "server/game_server.h"
#include "server/gate.h"
#include "server/world.h"

namespace server {
namespace {

constexpr std::chrono::milliseconds kTickPeriod{50};
/// Seconds between passes that show the loop was held up: by a slow disk, a paused machine.
constexpr double kStall = 1;
/// Seconds that judging waits then, so that those who came back meanwhile can finish coming in, a round trip or two.
constexpr double kStallGrace = 2;
/// Threads on which the computers choose their shots while the servers run: each choice takes at most a few
/// milliseconds, and comes seconds before it is played.
constexpr std::size_t kComputersThinking = 2;
/// Kept beyond those open at the start, for what SQLite and the process open later besides their links.
constexpr std::size_t kSpareDescriptors = 4;
/// Each listener holds its socket and one descriptor in reserve, with which it turns a newcomer away.
constexpr std::size_t kDescriptorsPerListener = 2;
/// The fewest links to the game server that are worth serving: one each to the gate and the content server.
constexpr std::size_t kFewestGameLinks = 8;
/// What those take: the game's links, the gate's one and the content server's one with its file.
constexpr std::size_t kFewestGameDescriptors = kFewestGameLinks * 11 / 8;
/// The gate, the game server and the content server.
constexpr std::size_t kListeners = 3;

/// The descriptors that the process has open.
std::size_t openDescriptors(rlim_t limit) {
  std::error_code error;
  std::filesystem::directory_iterator listing("/proc/self/fd", error);
  if (!error) return static_cast<std::size_t>(std::distance(listing, {})) - 1;  // The listing's own.
  std::size_t open = 0;
  for (rlim_t fd = 0; fd < limit; ++fd) open += fcntl(static_cast<int>(fd), F_GETFD) != -1 ? 1 : 0;
  return open;
}

/// How many links each listener may hold, from the descriptors that the limit leaves once the `listeners` are open. A
/// download holds its file open as well, so all of them together never run the process out of descriptors: one that
/// did would leave newcomers waiting unanswered, on every listener.
struct LinkShares {
  LinkShares(const Limits& limits, std::size_t listeners) {
    std::size_t links = std::max(limits.connections, kFewestGameLinks);
    rlimit files{};
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY) {
      const std::size_t taken =
          openDescriptors(files.rlim_cur) + listeners * kDescriptorsPerListener + kSpareDescriptors;
      const std::size_t room = files.rlim_cur > taken ? files.rlim_cur - taken : 0;
      // The game takes 8 parts, the gate 1 and the content server 2 for each of its links.
      const std::size_t fits = room * 8 / 11;
      if (fits < kFewestGameLinks) {
        throw std::runtime_error(fmt::format(
            "a limit of {} open files is too few to serve: {} are taken before the first connection, and at least {} "
            "more are needed (ulimit -n {})",
            files.rlim_cur, taken, kFewestGameDescriptors, taken + kFewestGameDescriptors));
      }
      links = std::min(links, fits);
    }
    game = links;
    gate = links / 8;
    content = links / 8;
  }

  std::size_t game;
  std::size_t gate;
  std::size_t content;
};

}  // namespace

struct Servers::Parts {
  Parts(const Options& options, const base::Clock& clock, std::uint64_t seed) : world(options, clock, seed) {
    const LinkShares shares(options.limits, kListeners);
    ports.game = game.listen(options.bind, options.ports.game, gameService(world, shares.game));
    ports.gate = gate.listen(options.bind, options.ports.gate, gateService(ports.game, options.limits, shares.gate));
    ports.content = content.listen(options.bind, options.ports.content, contentService(options, shares.content));
  }

  /// Ends a pass of the game's loop: what it committed goes to the disk in one sync, and only then does what it sent
  /// go out, since that may say what was kept. A sync that fails lets nothing out.
  void settle() {
    world.database.sync();
    game.release();
  }

  /// The game's loop. Each pass reads what has arrived, serves one request of each link that has one, lets the world
  /// do what is due, and settles.
  void serveGame(ThinkingAside& thinking) {
    using Real = std::chrono::steady_clock;
    auto nextTick = Real::now() + kTickPeriod;
    double lastPass = world.steady.elapsed();
    std::optional<double> judgeFrom;
    while (!game.stopped()) {
      if (game.busy()) {
        game.poll();
      } else {
        const auto now = Real::now();
        game.wait(std::chrono::ceil<std::chrono::milliseconds>(std::max(nextTick - now, Real::duration::zero())));
      }
      game.serveTurn();
      // While the loop stood still nobody could be heard, so those who came back meanwhile are let in before anyone
      // is judged away. A grace ends with a tick, so that a loop held up again and again still ticks.
      const double now = world.steady.elapsed();
      if (now - lastPass > kStall && !judgeFrom) judgeFrom = now + kStallGrace;
      lastPass = now;
      if (Real::now() >= nextTick) {
        if (now >= judgeFrom.value_or(now)) {
          world.tick();
          judgeFrom.reset();
        }
        nextTick = Real::now() + kTickPeriod;
      }
      settle();
      if (const auto& lost = world.database.lost()) throw DatabaseError(*lost);
      if (const auto failure = thinking.failure()) std::rethrow_exception(failure);
    }
  }

  World world;
  Network game;
  Network gate;
  Network content;
  Ports ports;
};

Servers::Servers(const Options& options, const base::Clock& clock, std::uint64_t seed)
    : parts_(std::make_unique<Parts>(options, clock, seed)) {}

Servers::~Servers() = default;

Ports Servers::ports() const { return parts_->ports; }

void Servers::poll() {
  Parts& parts = *parts_;
  // Every request that has arrived is served, a turn at a time, before anyone is judged by the clock.
  do {
    parts.game.poll();
    parts.game.serveTurn();
    parts.settle();
  } while (parts.game.busy());
  parts.world.tick();
  parts.settle();
  parts.gate.poll();
  parts.content.poll();
}

void Servers::run() {
  // The first fault of any thread stops them all, and is given to the caller once they have.
  std::mutex faultGuard;
  std::optional<std::string> fault;
  const auto guarded = [&](const std::function<void()>& loop) {
    try {
      loop();
    } catch (const std::exception& error) {
      const std::lock_guard lock(faultGuard);
      if (!fault) fault = error.what();
      stop();
    } catch (...) {
      const std::lock_guard lock(faultGuard);
      if (!fault) fault = "an unknown exception";
      stop();
    }
  };
  // The computers choose their shots beside the thread that answers the players.
  auto thinking = std::make_unique<ThinkingAside>(kComputersThinking);
  ThinkingAside& thinkingAside = *thinking;
  parts_->world.matches.thinkWith(std::move(thinking));
  std::thread gate([&] { guarded([this] { parts_->gate.run(std::chrono::hours(1), [] {}); }); });
  std::thread downloads([&] { guarded([this] { parts_->content.run(std::chrono::hours(1), [] {}); }); });
  guarded([&] { parts_->serveGame(thinkingAside); });
  downloads.join();
  gate.join();
  parts_->world.matches.thinkWith(std::make_unique<ThinkingAtOnce>());
  if (fault) {
    // What was committed is kept as far as the disk allows, and nothing that waited for it goes out.
    try {
      parts_->world.database.sync();
    } catch (const std::exception&) {  // Already the fault, or one more of its kind.
    }
    throw std::runtime_error(*fault);
  }
}

void Servers::stop() {
  parts_->game.stop();
  parts_->gate.stop();
  parts_->content.stop();
}

Credential Servers::prepareAccount(const std::function<void(Account&)>& edit) {
  World& world = parts_->world;
  const UserId user = world.accounts.create().id;
  world.accounts.change(user, edit);
  return {.uid = std::to_string(user), .authid = world.sessions.issueCredential(user)};
}

void Servers::dropConnections() { parts_->game.dropAll(); }

World& Servers::world() { return parts_->world; }

}  // namespace server
