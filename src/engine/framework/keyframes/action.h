#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/agent.h"
#include "engine/framework/keyframes/keyframe_table.h"
#include "engine/host/node.h"

namespace kivo {

class Engine;

/// The node that a track's symbol names; a default handle when there is none.
using SymbolLookup = std::function<Node(std::string_view symbol)>;

/// A look-up over a few nodes: `symbolsOf({{"mask", mask}, {"layer", panel}})`.
[[nodiscard]] SymbolLookup symbolsOf(std::map<std::string, Node, std::less<>> nodes);

/// Plays the actions of one keyframe table over a set of nodes, 0.016 s a frame whatever the real step is.
///
/// This is a handle. The player lives until `remove` or the end of the caller's agent, whether or not a handle is
/// kept, and from then on every call is harmless. Callbacks may play another action or remove the player.
class Action {
 public:
  Action() = default;
  /// `stage` is only for `hide` and `show`. A table's `ccb` is not built here but on the floor that knows layouts.
  Action(Engine& engine, const base::Agent& agent, std::shared_ptr<const KeyframeTable> table, SymbolLookup symbols,
         Node stage = {});
  /// For a patched copy.
  Action(Engine& engine, const base::Agent& agent, KeyframeTable table, SymbolLookup symbols, Node stage = {});

  /// Starts on the next frame, in place of whatever was playing, whose callback then never runs. `callback` runs at the
  /// end of every pass. The first play of an action hides its nodes at once, unless it is `showing`.
  ///
  /// A symbol or an action that does not exist warns; such an action ends on its first frame.
  void playAction(std::string_view name = "actions", std::function<void()> callback = {}) const;

  /// Gives the nodes the interpolated values of the action's frame 0 now, so that a panel about to slide in is not seen
  /// at its resting place for a frame first.
  void pose(std::string_view name) const;

  /// Stops the clock and the sprites of `act` tracks.
  void pause() const { agent_.pause(); }
  void resume() const { agent_.resume(); }
  void hide() const { stage_.hide(); }
  void show() const { stage_.show(); }
  /// Ends the player. The nodes stay as the last update left them.
  void remove() const { agent_.remove(); }

  [[nodiscard]] bool alive() const { return agent_.alive(); }
  /// Whether a pass is running or about to start.
  [[nodiscard]] bool playing() const;
  /// The player's own agent, a child of the caller's, which ends with the player.
  [[nodiscard]] const base::Agent& agent() const { return agent_; }
  [[nodiscard]] const Node& stage() const { return stage_; }

 private:
  class Player;

  [[nodiscard]] std::shared_ptr<Player> player() const { return alive() ? player_.lock() : nullptr; }

  base::Agent agent_;
  Node stage_;
  std::weak_ptr<Player> player_;
};

}  // namespace kivo
