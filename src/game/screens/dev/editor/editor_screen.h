#pragma once

#include <string>

#include "game/screens/dev/editor/assistant.h"
#include "game/screens/dev/editor/ball_handles.h"
#include "game/screens/dev/editor/pool_moveball.h"
#include "game/screens/dev/routes.h"
#include "game/screens/ingame/ingame.h"

namespace rozu {

/// Builds a lesson by hand: set out the balls, record the shots that solve it, save. See docs/developer-tools.md.
class EditorScreen {
 public:
  EditorScreen(Client& client, base::Agent agent, routes::LevelEditor route);

 private:
  [[nodiscard]] Assistant::Commands commands();
  void addControls();
  void undo();
  void save();

  void updateGameInfo() const;
  void updatePositionInfo(int ball) const;
  void outputText(const std::string& text) const;

  Client& client_;
  base::Agent agent_;
  Ingame frame_;
  PoolMoveball& game_;
  BallHandles handles_;
  Assistant assistant_;

  std::string levelName_;
  /// Whether the file of that name is this editor's own.
  bool saved_ = false;
  bool saveFailed_ = false;
  /// The power of the path preview: where the slider was last.
  double hiter_ = 1;
};

}  // namespace rozu
