/*
 * Turns a recorded match into a level table and plays it in the video layout. The screen opens in
 * one of three ways: without a reply it asks for one, and the answer loads this same route again;
 * a failed or empty reply goes to the lobby; a good one starts the game after a short delay. The
 * pass button and the game's own end both go through `leave`.
 */
#include "game/screens/dev/demos/match_replay.h"

#include <utility>

#include "base/log.h"
#include "engine/framework/engine.h"
#include "engine/framework/transition.h"
#include "engine/ui/ui.h"
#include "game/client/client.h"
#include "game/net/network.h"
#include "game/shell/debug_switches.h"
#include "game/shell/routes/lobby.h"
#include "game/shell/screen_mode.h"
#include "game/table/video.h"

namespace rozu {
namespace {

constexpr std::string_view kReplayBase = "res://data/video.json";
constexpr int kSlowMotion = 100;
constexpr base::Seconds kOpeningDelay = 0.5;
constexpr base::Seconds kFadeTime = 0.5;
constexpr double kFaded = 0.5;

DemoStep toDemoStep(const protocol::RecordedStep& recorded) {
  // Built as a hit for the sake of its shot values. The recorded type then replaces the one that
  // `hit` gave, and is empty when the record has none.
  DemoStep step = DemoStep::hit({recorded.vigor, recorded.rx, recorded.ry, recorded.tx, recorded.ty}, {});
  step.type = recorded.type ? wireNames(*recorded.type).at(static_cast<std::size_t>(*recorded.type)) : "";
  step.time = recorded.time;
  step.x = recorded.x;
  step.y = recorded.y;
  return step;
}

}  // namespace

void tmpVideo(Client& client) {
  client.network.play.get_video(client.navigator.currentAgent().guard(
      [&client](const protocol::RecordedMatchReply& reply) { client.navigator.load(routes::MatchReplay{reply}); }));
}

LevelTable replayTable(const kivo::Files& files, const protocol::RecordedMatch& match) {
  LevelTable level = playableLevel(loadLevel(files, kReplayBase), kReplayBase);
  // An empty ball map equals a default one, and then the base's rack stays.
  if (match.ball_fen != protocol::BallMap{}) level.ball_fen = match.ball_fen;
  level.ball_map_flag = static_cast<physics::BallMask>(match.ball_map_flag);
  level.current = match.current;
  // Appended, so any steps of the base would come before those of the match.
  for (const protocol::RecordedStep& step : match.action) level.action.push_back(toDemoStep(step));
  return level;
}

MatchReplayScreen::MatchReplayScreen(Client& client, base::Agent agent, const routes::MatchReplay& route)
    : client_(client), agent_(std::move(agent)) {
  if (!route.reply) {
    tmpVideo(client_);
  } else if (route.reply->err || route.reply->action.empty()) {
    base::log("there is no match to replay: {}", route.reply->err ? route.reply->err->text() : "it has no shots");
    client_.navigator.load(routes::Lobby{});
  } else {
    // Copies the reply into the timer's callback, because `route` is only a reference and need not
    // last through the delay.
    agent_.setTimeout(kOpeningDelay, [this, match = *route.reply] { start(match); });
  }
}

void MatchReplayScreen::start(const protocol::RecordedMatch& match) {
  Ingame& frame = frame_.emplace(client_, agent_, Ingame::Options{.layout = "mode_video"});
  frame.shift({"layer_mainframe"}, {0, -client_.screenMode.heightModify});
  frame.layout.on("btt_pass", [this] { leave(); });
  // Refers to the client's own switch and not to a copy, which is why the choice outlives this
  // screen.
  frame.layout["NA_bt_bg"].touchNode().withShape(kivo::hit::ScreenMask{}).catchTap([&fps = client_.debugcfg.fps] {
    fps = fps ? std::nullopt : std::optional(kSlowMotion);
  });

  auto& game = frame.newGame<Video>(frame.rtAgent_game, replayTable(client_.engine.files(), match),
                                    frame.controls.slider, frame.controls.disc);
  game.leave.add([this] { leave(); });
  game.startGame();
  frame.unlock();
}

void MatchReplayScreen::leave() {
  // Only the first call counts. The button and the end of the game may both come during the fade,
  // and a second call would load the lobby twice.
  if (std::exchange(leaving_, true)) return;
  kivo::transition::change(agent_, frame_.value().layout.root(), kFadeTime, &kivo::Node::setAlpha, 1, kFaded,
                           [this] { client_.navigator.load(routes::Lobby{}); });
}

}  // namespace rozu
