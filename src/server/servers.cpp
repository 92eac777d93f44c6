#include "server/servers.h"

#include <algorithm>
#include <thread>

#include <sys/resource.h>

#include "server/content_server.h"
#include "server/game_server.h"
#include "server/gate.h"
#include "server/world.h"

namespace server {
namespace {

constexpr std::chrono::milliseconds kTickPeriod{50};
/// Threads on which the computers choose their shots while the servers run: each choice takes at most a few
/// milliseconds, and comes seconds before it is played.
constexpr std::size_t kComputersThinking = 2;
/// Kept for the database, the log and whatever else the process opens besides its links.
constexpr std::size_t kSpareDescriptors = 32;

/// How many links each listener may hold. A download holds its file open as well, so all of them together never run
/// the process out of descriptors: one that did would stop accepting anyone.
struct LinkShares {
  explicit LinkShares(const Limits& limits) {
    rlimit files{};
    std::size_t game = limits.connections;
    if (getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY) {
      const std::size_t usable = std::max<std::size_t>(files.rlim_cur, 2 * kSpareDescriptors) - kSpareDescriptors;
      // The game takes 8 parts, the gate 1 and the content server 2 for each of its links.
      game = std::min(game, usable * 8 / 11);
    }
    this->game = std::max<std::size_t>(game, 8);
    gate = this->game / 8;
    content = this->game / 8;
  }

  std::size_t game;
  std::size_t gate;
  std::size_t content;
};

}  // namespace

struct Servers::Parts {
  Parts(const Options& options, const base::Clock& clock, std::uint64_t seed) : world(options, clock, seed) {
    const LinkShares shares(options.limits);
    ports.game = game.listen(options.bind, options.ports.game, gameService(world, shares.game));
    ports.gate = gate.listen(options.bind, options.ports.gate, gateService(ports.game, options.limits, shares.gate));
    ports.content = content.listen(options.bind, options.ports.content, contentService(options, shares.content));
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
  parts_->game.poll();
  parts_->world.tick();
  parts_->gate.poll();
  parts_->content.poll();
}

void Servers::run() {
  // The computers choose their shots beside the thread that answers the players.
  parts_->world.matches.thinkWith(std::make_unique<ThinkingAside>(kComputersThinking));
  std::thread gate([this] { parts_->gate.run(std::chrono::hours(1), [] {}); });
  std::thread downloads([this] { parts_->content.run(std::chrono::hours(1), [] {}); });
  parts_->game.run(kTickPeriod, [this] { parts_->world.tick(); });
  downloads.join();
  gate.join();
  parts_->world.matches.thinkWith(std::make_unique<ThinkingAtOnce>());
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
