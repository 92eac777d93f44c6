/*
 * Runs the servers and any number of games in one process, all reading the same stepped clock.
 * `run` and `waitFor` pass time by calling `tick`, which moves the clock and then gives the
 * servers, the devices' networks and the games their turn. A device is only a set of options until
 * `client` starts its game, and those options hold the ports that `startServers` learned, so
 * servers come first.
 */
#include "drive/rig.h"

#include <cmath>

#include <fmt/format.h>

#include "base/disk.h"
#include "drive/scenario.h"
#include "engine/host/files.h"
#include "server/world.h"

namespace drive {

Rig::Rig(RigOptions options)
    : options_(std::move(options)),
      serverOptions_{.dataDir = options_.dataDir / "server",
                     .resourceDir = options_.installation.package,
                     .contentDir = options_.installation.content,
                     .sandbox = true} {
  startServers();
  select("player");
}

// The new entry already counts in `devices_.size()`, so with seed 1 the first device plays with
// seed 2 and the second with 3. `device_` may point into the map because later insertions leave
// its nodes in place.
void Rig::select(const std::string& name) {
  const auto [entry, isNew] = devices_.try_emplace(name);
  device_ = &entry->second;
  if (!isNew) return;
  device_->options = {.package = options_.installation.package,
                      .storage = options_.dataDir / name,
                      .host = {.mode = options_.hostMode,
                               .viewSize = options_.viewSize,
                               .os = kivo::Os::Android,
                               .seed = options_.seed + devices_.size()},
                      .settings = {.gates = {{"127.0.0.1", serverOptions_.ports.gate}},
                                   .updateUrl = fmt::format("http://127.0.0.1:{}/", serverOptions_.ports.content)}};
}

rozu::Client& Rig::client() {
  if (!device_->app) {
    device_->app = std::make_unique<rozu::App>(device_->options, clock_);
    device_->reads = std::make_shared<ReadCounts>();
    // Set before `start`, so that the reads of the start count too. The trace shares ownership of
    // the counts, which are fresh for each start.
    device_->app->client().host.files().addTrace([reads = device_->reads](std::string_view line) {
      const std::scoped_lock hold(reads->lock);
      // The name is what follows the first blank. Without a blank, `npos + 1` wraps to 0 and the
      // whole line counts.
      ++reads->counts[std::string(line.substr(line.find(' ') + 1))];
    });
    device_->app->start();
  }
  return device_->app->client();
}

server::Servers& Rig::servers() {
  if (!servers_) throw Failure("the servers are stopped");
  return *servers_;
}

void Rig::startServers() {
  servers_.emplace(serverOptions_, clock_, options_.seed);
  // Keeping the ports lets a restart come back where the devices already look for it. The listener
  // below has to be added each time, as each start makes a new world.
  serverOptions_.ports = servers_->ports();
  servers_->world().commands.received.add(
      [this](const server::Caller&, std::string_view command) { requests.emplace_back(command); });
}

void Rig::tick() {
  clock_.advance(base::kTickStep);
  if (servers_ && clock_.now() >= stalledUntil_) servers_->poll();
  for (auto& entry : devices_) {
    if (entry.second.network) entry.second.network->poll(clock_.now());
  }
  // A loop of its own, so that all networks have carried their data before the first game plays
  // its frame.
  for (auto& entry : devices_) {
    if (!entry.second.app) continue;
    kivo::Host& host = entry.second.app->client().host;
    // The disk finishes what the last frame handed it before the next one, as it would in the time between frames.
    host.files().awaitWrites();
    if (host.active() && !host.exiting()) playFrame(host);
  }
  ticked();
}

void Rig::run(base::Seconds duration) {
  // Rounds to the nearest tick, so a quotient a hair below a whole number loses none.
  for (long ticks = std::lround(duration / base::kTickStep); ticks > 0; --ticks) tick();
}

void Rig::waitFor(const std::string& what, const std::function<bool()>& done) {
  // `done` is asked before the first tick and again after the last, so a condition that already
  // holds costs no game time.
  for (base::Seconds waited = 0; !done(); waited += base::kTickStep) {
    if (waited >= patience) throw Failure(fmt::format("waited {} s for {}", patience, what));
    tick();
  }
}

std::filesystem::path Rig::saveShot(const std::string& name) {
  std::filesystem::path file = options_.outDir / name;
  if (const auto error = base::Disk().replace(file, client().host.screenshot().encodePng())) {
    throw Failure(fmt::format("cannot write {}: {}", file.string(), error.message()));
  }
  return file;
}

}  // namespace drive
