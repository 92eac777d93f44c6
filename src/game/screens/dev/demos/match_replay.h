#pragma once

#include <optional>

#include "game/screens/ingame/ingame.h"
#include "protocol/messages/play.h"

namespace rozu {

namespace routes {

struct MatchReplay {
  static constexpr std::string_view kName = "ui.mode_video_2player";
  /// Without one, the screen asks the server through `tmpVideo`.
  std::optional<protocol::RecordedMatchReply> reply;
};

}  // namespace routes

/// Asks the server for a recorded match, and loads the screen that replays it.
void tmpVideo(Client& client);

/// A fresh copy of the replay base with the match laid over it. A match without positions keeps the base's rack.
[[nodiscard]] LevelTable replayTable(const kivo::Files& files, const protocol::RecordedMatch& match);

/// Replays a recorded match. A tap on the table switches slow motion on and off, for this and every later game.
class MatchReplayScreen {
 public:
  MatchReplayScreen(Client& client, base::Agent agent, const routes::MatchReplay& route);

 private:
  void start(const protocol::RecordedMatch& match);
  void leave();

  Client& client_;
  base::Agent agent_;
  std::optional<Ingame> frame_;
  bool leaving_ = false;
};

}  // namespace rozu
