#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/agent.h"
#include "engine/ui/layout/layout.h"
#include "game/screens/dev/editor/level_files.h"

namespace rozu {

struct Client;

/// The editor's keys, the panel that offers them as buttons, and the list of level files.
class Assistant {
 public:
  using Command = std::function<void()>;
  struct Commands {
    Command switchMode, park, save, undo, computerShot, deselect, preview;
    std::function<void(kivo::Vec2 step)> nudge;
  };

  /// Lists the level files as they are now.
  Assistant(Client& client, base::Agent agent, Commands commands);
  Assistant(const Assistant&) = delete;
  Assistant& operator=(const Assistant&) = delete;

  void togglePanel();

 private:
  void buildPanel(const Commands& commands);
  void bindOtherKeys(const Commands& commands);
  void bindRoamingKeys() const;
  void bind(std::string_view key, Command command) const;
  void toggleLevelList();
  kivo::Layout addEntry(const kivo::Layout& page, const std::string& label) const;

  Client& client_;
  base::Agent agent_;
  kivo::Layout panel_;
  std::vector<LevelFile> levelFiles_;
  /// Alive while it is shown.
  kivo::Layout list_;
  kivo::Node litFrame_;
};

}  // namespace rozu
