/*
 * Puts a real network client between two scripted peers on local sockets and a front end that only
 * takes notes. The client asks the gate for the address of the game server, connects there, and
 * gets prepared answers to its requests. Peers and client advance only inside run(), so a test
 * decides when anything arrives. What the player would see collects in `player.shown`, the outcome
 * of requests in `heard`.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "game/net/network.h"
#include "game/shell/configurations.h"
#include "game/shell/debug_switches.h"
#include "game/shell/locale.h"
#include "game/shell/record.h"
#include "game/shell/settings.h"
#include "scripted_peer.h"
#include "support/device_storage.h"
#include "support/paths.h"

namespace rozu {

using Lines = std::vector<std::string>;

/// Writes down what the player would see, and keeps the answers to the last question.
struct RecordingFrontEnd : NetworkPrompts, NetworkScreens {
  void showNetworkDialog(NetworkDialog dialog, Action ok, Action cancel) override {
    ask(fmt::format("dialog {}", static_cast<int>(dialog)), ok, cancel);
  }
  void confirm(const NativeQuestion& question, Action ok, Action cancel) override { ask(question.title, ok, cancel); }
  void showChallenge(ChallengeBanner banner, const protocol::PlayerRecord& challenger, int clubId, Action play,
                     Action reject) override {
    ask(fmt::format("banner {} {} club {}", static_cast<int>(banner), challenger.nickname, clubId), play, reject);
  }
  void showChallengeRefused() override { shown.emplace_back("refused"); }
  void showAchievementTip(int id) override { shown.push_back(fmt::format("achievement {}", id)); }
  // Both answers are kept as ready calls: `yes` closes the shop with true and `no` with false.
  void openEnergyShop(std::function<void(bool)> onClose) override {
    ask("energy shop", std::bind(onClose, true), std::bind(onClose, false));
  }

  std::string currentScreen() const override { return screen; }
  void loadRelogin() override { shown.emplace_back("relogin"); }
  void loadRelink() override { shown.emplace_back("relink"); }
  // Only keeps the route for a test to inspect; it adds no line to `shown`.
  void loadMatchmaking(routes::Matchmaking route) override { matchmaking = std::move(route); }
  void openLink(const std::string& url) override { shown.push_back(url); }
  void endProcess() override { shown.emplace_back("exit"); }

  // Nothing is answered by itself: a test calls `yes` or `no` when it wants to. A new question
  // replaces the answers of the one before, while its line in `shown` stays.
  void ask(std::string what, const Action& ok, const Action& cancel) {
    shown.push_back(std::move(what));
    yes = ok;
    no = cancel;
  }

  // What currentScreen() tells the client; a test sets it to place the player elsewhere.
  std::string screen = "ui.mode_select";
  Lines shown;
  Action yes;
  Action no;
  routes::Matchmaking matchmaking;
};

/// A real client, with a scripted gate and game server at the other end of its sockets.
class NetworkTest : public testing::Test {
 protected:
  NetworkTest() {
    settings.gates = {{"127.0.0.1", gate.port()}};
    // The gate says one thing to each connection and hangs up. With an empty gateAnswer it hangs
    // up without a word, which plays a gate that gives no address.
    gate.onAccept = [this] {
      if (!gateAnswer.empty()) gate.push("whatever", gateAnswer);
      gate.drop();
    };
    // Each value is the inside of a JSON object without its braces; an empty one adds no fields.
    server.answers = {
        {"version.checkAndroid", ""},
        {"conn.resume", ""},
        {"user.guest", R"("sid":"s1","uid":"u1","authid":"a1","newAccountTime":5)"},
        {"user.get_info", R"("_id":"u1","nickname":"*1","gold":100,"energy":3000000)"},
        {"user.getAccountInfo", ""},
    };
  }

  // Rounds to whole ticks, so less than half a step runs none. The peers are polled before the
  // client ticks, so what the client sends in one tick is read in the next at the earliest.
  void run(base::Seconds duration) {
    for (long ticks = std::lround(duration / base::kTickStep); ticks > 0; --ticks) {
      gate.poll();
      server.poll();
      scheduler.tick();
    }
  }

  /// Long enough for a reconnect and a few round trips.
  void settle() { run(0.5); }

  // Fetches the user's data only once the guest login has been answered, then forgets these
  // requests, so that a test sees just its own.
  void logIn() {
    network.user.guest([this](const auto&) { network.user.get_info(); });
    settle();
    ASSERT_TRUE(network.userinfo.loaded());
    server.requests.clear();
  }

  /// A callback that writes `name` and its outcome into `heard`.
  auto note(std::string name) {
    return [this, name](const protocol::Reply& reply) {
      heard.push_back(name + ":" + (reply.err ? reply.err->text() : ""));
    };
  }

  ScriptedPeer gate;
  ScriptedPeer server;
  // Needs the port of `server`, which is therefore declared above it.
  std::string gateAnswer = fmt::format(R"("host":"127.0.0.1","port":"{}")", server.port());

  support::DeviceStorage device;
  kivo::Files files{support::sourceDir() / "assets", device.storage()};
  Settings settings;
  DebugSwitches debugcfg;
  Locale locale;
  Configurations configs{files};
  Record record{files};
  // A fixed seed makes each run draw the same numbers.
  base::Random random{1};
  RecordingFrontEnd player;
  base::Scheduler scheduler;
  // Comes after everything it is given, so it is also destroyed before them. `player` is passed
  // twice, once for the prompts and once for the screens.
  Network network{scheduler.root(), {settings, debugcfg, locale, configs, record, random, player, player}};
  Lines heard;
};

/// The "map" of a match state, with every ball in one spot.
inline std::string anyMap() { return R"("map":)" + protocol::toJson(protocol::BallMap{}); }

}  // namespace rozu
