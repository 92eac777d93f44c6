#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/installation.h"
#include "drive/own_network.h"
#include "server/servers.h"

namespace drive {

struct RigOptions {
  rozu::Installation installation;
  /// Holds the server's database and a folder for each device.
  std::filesystem::path dataDir;
  /// Where pictures go.
  std::filesystem::path outDir;
  kivo::Size viewSize{1136, 640};
  std::uint64_t seed = 1;
  /// A real window shows each frame as it is played; it needs a display.
  kivo::HostMode hostMode = kivo::HostMode::Headless;
};

/// How many times a game has read each file, by the name that it asked for.
struct ReadCounts {
  std::mutex lock;
  std::map<std::string, int, std::less<>> counts;
};

/// One player's phone. Its files outlast its app.
struct Device {
  rozu::AppOptions options;
  /// Empty while the game is not running.
  std::unique_ptr<rozu::App> app;
  /// Since the game last started.
  std::shared_ptr<ReadCounts> reads;
  /// None while the phone reaches the servers directly.
  std::unique_ptr<OwnNetwork> network;
};

/// The real servers and any number of real clients on one stepped clock, talking over loopback sockets.
class Rig {
 public:
  /// How long a step waits, in game time, for what it needs.
  static constexpr base::Seconds kDefaultPatience = 60;

  explicit Rig(RigOptions options);

  [[nodiscard]] const RigOptions& options() const { return options_; }
  [[nodiscard]] base::SteppedClock& clock() { return clock_; }

  /// Makes the device of that name, new if need be, the one that steps act on. The first is called "player".
  void select(const std::string& name);
  [[nodiscard]] Device& device() { return *device_; }
  [[nodiscard]] std::map<std::string, Device>& devices() { return devices_; }
  /// The selected device's game, started now if it is not running.
  rozu::Client& client();
  /// Ends the selected device's game as a closed window does.
  void quit() { device_->app.reset(); }

  /// Throws a Failure while they are stopped.
  [[nodiscard]] server::Servers& servers();
  /// On the ports and with the database that they had before.
  void startServers();
  void stopServers() { servers_.reset(); }
  [[nodiscard]] bool serversRunning() const { return servers_.has_value(); }
  /// The servers read and answer nothing for so long, while the games go on.
  void stallServers(base::Seconds duration) { stalledUntil_ = clock_.now() + duration; }
  /// For changing before `startServers`.
  [[nodiscard]] server::Options& serverOptions() { return serverOptions_; }

  /// One frame of the servers and of every running game.
  void tick();
  void run(base::Seconds duration);
  /// Ticks until `done`. Throws a Failure that names `what` when `patience` runs out.
  void waitFor(const std::string& what, const std::function<bool()>& done);

  /// Saves what the selected device shows as a PNG file in the output folder.
  std::filesystem::path saveShot(const std::string& name);

  base::Seconds patience = kDefaultPatience;
  /// The commands that the game server has been sent, in order.
  std::vector<std::string> requests;
  /// After every frame, for checks that must hold all the time.
  base::Signal<> ticked;
  /// Plays one frame of a running game. A benchmark puts its own here to time the frames.
  std::function<void(kivo::Host& host)> playFrame = [](kivo::Host& host) {
    host.tick();
    host.present();
  };

 private:
  RigOptions options_;
  base::SteppedClock clock_;
  server::Options serverOptions_;
  std::optional<server::Servers> servers_;
  base::Seconds stalledUntil_ = 0;
  std::map<std::string, Device> devices_;
  Device* device_ = nullptr;
};

}  // namespace drive
