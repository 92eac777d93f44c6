#include "server/servers.h"

#include <thread>

#include "server/content_server.h"
#include "server/game_server.h"
#include "server/gate.h"
#include "server/world.h"

namespace server {
namespace {

constexpr std::chrono::milliseconds kTickPeriod{50};

}  // namespace

struct Servers::Parts {
  Parts(const Options& options, const base::WallClock& clock, std::uint64_t seed) : world(options, clock, seed) {
    ports.game = game.listen(options.bind, options.ports.game, gameService(world));
    ports.gate = game.listen(options.bind, options.ports.gate, gateService(ports.game));
    ports.content = content.listen(options.bind, options.ports.content, contentService(options));
  }

  World world;
  Network game;
  Network content;
  Ports ports;
};

Servers::Servers(const Options& options, const base::WallClock& clock, std::uint64_t seed)
    : parts_(std::make_unique<Parts>(options, clock, seed)) {}

Servers::~Servers() = default;

Ports Servers::ports() const { return parts_->ports; }

void Servers::poll() {
  parts_->game.poll();
  parts_->world.tick();
  parts_->content.poll();
}

void Servers::run() {
  std::thread downloads([this] { parts_->content.run(std::chrono::hours(1), [] {}); });
  parts_->game.run(kTickPeriod, [this] { parts_->world.tick(); });
  downloads.join();
}

void Servers::stop() {
  parts_->game.stop();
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
