/*
 * Plays keyframe actions on a clock of its own. Action is a thin handle: the agent keeps the
 * Player alive and the handle holds a weak pointer, so a call after the end finds nothing to act
 * on. The Player binds an action's tracks to nodes at its first use and keeps them by name; play
 * then connects a frame handler that moves those tracks on until the pass ends.
 */
#include "engine/framework/keyframes/action.h"

#include <vector>

#include "base/log.h"
#include "engine/framework/keyframes/track_player.h"

namespace kivo {
namespace {

// Not 1/60: the tables were timed against this step.
constexpr base::Seconds kClockStep = 0.016;

}  // namespace

class Action::Player {
 public:
  Player(Engine& engine, base::Agent agent, std::shared_ptr<const KeyframeTable> table, SymbolLookup symbols)
      : engine_(engine), agent_(std::move(agent)), table_(std::move(table)), symbols_(std::move(symbols)) {}

  void play(std::string_view name, std::function<void()> callback) {
    Tracks& tracks = prepared(name);
    update_.cancel();
    startPass(tracks);
    // The handler keeps a reference to the tracks, which holds because a std::map does not move
    // its entries when others are added. The callback comes after update has closed or restarted
    // the pass, so an action it starts is not cancelled by that.
    update_ = agent_.onFrame([this, &tracks, callback = std::move(callback)](base::Seconds, base::Seconds) {
      if (update(tracks) && callback && agent_.alive()) callback();
    });
  }

  void pose(std::string_view name) {
    // Neither the clock nor the frame handler is touched, and nothing is fired, so a running pass
    // goes on.
    for (const TrackPlayer& track : prepared(name)) track.interpolate(0);
  }

  [[nodiscard]] bool playing() const { return update_.active(); }

 private:
  using Tracks = std::vector<TrackPlayer>;

  Tracks& prepared(std::string_view name) {
    auto known = prepared_.find(name);
    // An unknown action is kept as an empty list, so its warning comes once. Symbols are likewise
    // looked up once per action.
    if (known == prepared_.end()) known = prepared_.emplace(name, preposition(name)).first;
    return known->second;
  }

  /// Binds an action's tracks to their nodes and hides those.
  [[nodiscard]] Tracks preposition(std::string_view name) const {
    Tracks tracks;
    const auto action = table_->actions.find(name);
    if (action == table_->actions.end()) {
      base::warn("The keyframe table has no action {}", name);
      return tracks;
    }
    for (const Track& track : action->second.tracks) {
      // A track without keys is passed over before the look-up: it neither warns nor hides its
      // node.
      if (track.lastFrame() < 0) continue;
      const Node node = symbols_(track.symbol);
      if (node == Node()) {
        base::warn("{} 这个参数没有！", track.symbol);
        continue;
      }
      tracks.emplace_back(engine_, agent_, track, node, table_->plist);
      if (!table_->showing && !action->second.showing) node.hide();
    }
    return tracks;
  }

  void startPass(Tracks& tracks) {
    clock_ = 0;
    for (TrackPlayer& track : tracks) track.rewind();
  }

  /// True when it ended a pass.
  bool update(Tracks& tracks) {
    // Takes the old time and advances the clock, so updates see 0, 0.016, 0.032 and a pass begins
    // exactly at 0. The advance has to precede startPass below, which sets the clock back to 0.
    const base::Seconds time = std::exchange(clock_, clock_ + kClockStep);
    bool ended = true;
    for (TrackPlayer& track : tracks) {
      track.interpolate(time);
      track.fire(time);
      ended = ended && track.reachedEnd(time);
    }
    if (!ended) return false;
    if (table_->isReplay) {
      startPass(tracks);
    } else {
      update_.cancel();
    }
    return true;
  }

  Engine& engine_;
  base::Agent agent_;
  std::shared_ptr<const KeyframeTable> table_;
  SymbolLookup symbols_;
  std::map<std::string, Tracks, std::less<>> prepared_;
  base::Connection update_;
  base::Seconds clock_ = 0;
};

SymbolLookup symbolsOf(std::map<std::string, Node, std::less<>> nodes) {
  return [nodes = std::move(nodes)](std::string_view symbol) {
    const auto named = nodes.find(symbol);
    return named != nodes.end() ? named->second : Node();
  };
}

Action::Action(Engine& engine, const base::Agent& agent, std::shared_ptr<const KeyframeTable> table,
               SymbolLookup symbols, Node stage)
    : agent_(agent.child()), stage_(std::move(stage)) {
  // With an agent that has already ended, `player_` stays empty.
  if (!alive()) return;
  const auto player = std::make_shared<Player>(engine, agent_, std::move(table), std::move(symbols));
  agent_.keep(player);
  player_ = player;
}

Action::Action(Engine& engine, const base::Agent& agent, KeyframeTable table, SymbolLookup symbols, Node stage)
    : Action(engine, agent, std::make_shared<const KeyframeTable>(std::move(table)), std::move(symbols),
             std::move(stage)) {}

void Action::playAction(std::string_view name, std::function<void()> callback) const {
  if (const auto live = player()) {
    base::log("paly action :\t{}", name);
    live->play(name, std::move(callback));
  }
}

void Action::pose(std::string_view name) const {
  if (const auto live = player()) live->pose(name);
}

bool Action::playing() const {
  const auto live = player();
  return live && live->playing();
}

}  // namespace kivo
