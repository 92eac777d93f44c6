/*
 * Runs a real client network stack against scripted peers, in one thread and on simulated time.
 * TestClient builds the client with recorders in place of its user interface, and NetworkTest adds
 * a gate, which hands out the game server's address, and the game server itself. `run` moves
 * everything forward tick by tick, so nothing arrives or is answered unless a test calls it,
 * directly or through `settle` or `logIn`. Tests then compare the recorded lines and requests, and
 * answer questions by calling the stored actions.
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
#include "support/device_storage.h"
#include "support/paths.h"
#include "support/scripted_peer.h"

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
  void openEnergyShop(std::function<void(bool)> onClose) override {
    // Here `yes` closes the shop with true and `no` closes it with false.
    ask("energy shop", std::bind(onClose, true), std::bind(onClose, false));
  }

  std::string currentScreen() const override { return screen; }
  void loadRelogin() override { shown.emplace_back("relogin"); }
  void loadRelink() override { shown.emplace_back("relink"); }
  // Kept as a whole route instead of a line in `shown`; a later one replaces it.
  void loadMatchmaking(routes::Matchmaking route) override { matchmaking = std::move(route); }
  void openLink(const std::string& url) override { shown.push_back(url); }
  void endProcess() override { shown.emplace_back("exit"); }

  // A new question replaces both actions, so an earlier one can no longer be answered through
  // `yes` and `no`, though its line stays in `shown`.
  void ask(std::string what, const Action& ok, const Action& cancel) {
    shown.push_back(std::move(what));
    yes = ok;
    no = cancel;
  }

  std::string screen = "ui.mode_select";
  Lines shown;
  Action yes;
  Action no;
  routes::Matchmaking matchmaking;
};

/// Writes down what the table is told.
struct RecordingMatch : AttachedMatch {
  GameStatus status() const override { return state; }
  int current() const override { return shooter; }
  // Only one number of each shot, spot, spin or aim is written down, which tells calls apart but
  // does not check the whole message.
  void otherHit(const protocol::Hit& shot) override { add("hit", shot.rx); }
  void otherFreeBall(protocol::FreeBall spot) override { add("place", spot.x); }
  void otherTechBall(protocol::TechBall spin) override { add("spin", spin.x); }
  void otherDragSubline(protocol::MoveSubline aim) override { add("aim", aim.x); }
  void otherUseSkill(int id) override { add("chalk", id); }
  void otherSelectBall(int id) override { add("ball", id); }
  void otherSelectHole(int id) override { add("hole", id); }
  void talk(int id) override { add("talk", id); }
  void updateGame(const protocol::MatchState&) override { calls.emplace_back("state"); }
  void turn(int player) override { add("turn", player); }
  // A foul without a tip is written as "foul 0".
  void foul(std::optional<int> tipId) override { add("foul", tipId.value_or(0)); }
  void select(int color) override { add("select", color); }
  void win() override { calls.emplace_back("win"); }
  void lose() override { calls.emplace_back("lose"); }
  void gameTip(int tipId) override { add("tip", tipId); }
  void gameLockTip(int tipId) override { add("lock", tipId); }
  void reLine() override { calls.emplace_back("reline"); }
  // Leaves at once and writes no line, so the caller's continuation runs before this returns.
  void leaveGame(std::function<void()> left) override { left(); }

  void add(std::string_view call, int argument) { calls.push_back(fmt::format("{} {}", call, argument)); }
  // Empties `calls` as it returns them, so each take holds just what came after the one before.
  Lines take() { return std::exchange(calls, {}); }

  GameStatus state = GameStatus::Operate;
  int shooter = protocol::kOpponent;
  Lines calls;
};

/// A real client on a device of its own.
struct TestClient {
  // The order of these members matters: `files` is built from `device`, `configs` and `record`
  // from `files`, and `network` from the rest. Destruction runs the other way, so `network` goes
  // before all that it was given.
  support::DeviceStorage device;
  kivo::Files files{support::sourceDir() / "assets", device.storage()};
  Settings settings;
  DebugSwitches debugcfg;
  Locale locale;
  Configurations configs{files};
  Record record{files};
  // The fixed seed keeps runs repeatable.
  base::Random random{1};
  RecordingFrontEnd player;
  base::Scheduler scheduler;
  // `player` is given twice because it stands in for both the prompts and the screens.
  Network network{scheduler.root(), {settings, debugcfg, locale, configs, record, random, player, player}};
};

/// A client with a scripted gate and game server at the other end of its sockets.
class NetworkTest : public testing::Test, public TestClient {
 protected:
  NetworkTest() {
    settings.gates = {{"127.0.0.1", gate.port()}};
    // Each gate connection gets at most one message and is then closed. A test that empties
    // `gateAnswer` gets a gate that hangs up without a word.
    gate.onAccept = [this] {
      if (!gateAnswer.empty()) gate.push("whatever", gateAnswer);
      gate.drop();
    };
    // Commands missing from this table are only recorded, and wait until the test replies itself.
    server.answers = {
        {"version.checkAndroid", ""},
        {"conn.resume", ""},
        {"ping", ""},
        {"user.guest", R"("sid":"s1","uid":"u1","authid":"a1","newAccountTime":5)"},
        {"user.get_info", R"("_id":"u1","nickname":"*1","gold":100,"energy":3000000)"},
        {"user.getAccountInfo", ""},
    };
  }

  void run(base::Seconds duration) {
    // Rounds to the nearest whole tick, so a quotient such as 29.9999 still gives 30 ticks rather
    // than 29.
    for (long ticks = std::lround(duration / base::kTickStep); ticks > 0; --ticks) {
      // The peers go before the client, so what they send is already on its socket when its frame
      // runs. What the client sends in that frame is read one tick later at the earliest.
      gate.poll();
      server.poll();
      if (alsoPoll) alsoPoll(scheduler.root().time());
      scheduler.tick();
    }
  }

  /// Long enough for a reconnect and a few round trips.
  void settle() { run(0.5); }

  void logIn() {
    // The account is fetched from inside the guest callback, so that it is asked for only once the
    // guest login has been answered.
    network.user.guest([this](const auto&) { network.user.get_info(); });
    settle();
    // A failed ASSERT returns from this method alone; the calling test goes on unless it checks
    // for the failure.
    ASSERT_TRUE(network.userinfo.loaded());
    // Drops the login's own requests, so that a test counts from zero.
    server.requests.clear();
  }

  /// A callback that writes `name` and its outcome into `heard`.
  auto note(std::string name) {
    return [this, name](const protocol::Reply& reply) {
      heard.push_back(name + ":" + (reply.err ? reply.err->text() : ""));
    };
  }

  /// Called with the time on every tick, before the client's frame.
  std::function<void(base::Seconds now)> alsoPoll;
  ScriptedPeer gate;
  ScriptedPeer server;
  // Must stay below `server`, whose port it reads while the members are being initialised.
  std::string gateAnswer = fmt::format(R"("host":"127.0.0.1","port":"{}")", server.port());

  Lines heard;
};

/// The "map" of a match state, with every ball in one spot.
inline std::string anyMap() { return R"("map":)" + protocol::toJson(protocol::BallMap{}); }

}  // namespace rozu
