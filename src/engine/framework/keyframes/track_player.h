#pragma once

#include <memory>
#include <optional>
#include <set>
#include <string_view>

#include "base/agent.h"
#include "engine/framework/keyframes/keyframe_table.h"
#include "engine/host/node.h"

namespace kivo {

class Engine;
class Sprite;

/// One track bound to its node, with all that changes while it plays. Times are seconds since the pass began.
class TrackPlayer {
 public:
  /// `track` must outlive it. `sheetUri` and `agent` serve the sprite of an `act` track.
  TrackPlayer(Engine& engine, const base::Agent& agent, const Track& track, Node node, std::string_view sheetUri);

  /// Applies the continuous properties.
  void interpolate(base::Seconds time) const;
  /// Fires, of each point property, the latest key reached, unless it has fired in this pass.
  void fire(base::Seconds time);
  /// Forgets what has fired.
  void rewind() { fired_ = {}; }
  [[nodiscard]] bool reachedEnd(base::Seconds time) const { return frameAt(time) >= lastFrame_; }

 private:
  /// The frames of the keys fired last.
  struct Fired {
    int show = -1;
    int hide = -1;
    int z = -1;
    int scissor = -1;
    int audioPlay = -1;
  };

  [[nodiscard]] double frameAt(base::Seconds time) const { return time * track_.fps; }
  void startAct() const;

  Engine& engine_;
  const Track& track_;
  int lastFrame_;
  Node node_;
  Node spriteNode_;
  std::shared_ptr<Sprite> sprite_;
  Fired fired_;
  std::set<int> clipsAdded_;
};

}  // namespace kivo
