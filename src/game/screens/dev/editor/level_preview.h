#pragma once

#include "base/agent.h"
#include "engine/ui/layout/layout.h"
#include "game/screens/dev/editor/level_files.h"
#include "game/screens/dev/routes.h"

namespace rozu {

struct Client;

/// Every level file as a small table. A double tap opens one in the editor.
class LevelPreview {
 public:
  LevelPreview(Client& client, base::Agent agent, routes::LevelPreview route);

 private:
  void addThumbnail(const kivo::Node& place, const LevelFile& file);
  void tapped(const LevelFile& file);

  Client& client_;
  base::Agent agent_;
  std::vector<LevelFile> files_;
  /// The thumbnail that a second tap would open.
  const LevelFile* armed_ = nullptr;
  base::ScopedConnection disarm_;
};

}  // namespace rozu
