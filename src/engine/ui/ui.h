#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/agent.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/touch/touch_tree.h"
#include "engine/ui/widgets.h"

namespace kivo {

class Engine;

/// The interface toolkit over one engine: layouts, the effects that bring a layout, and touch. See docs/ui.md.
class Ui {
 public:
  /// `engine` must outlive it.
  explicit Ui(Engine& engine);
  Ui(const Ui&) = delete;
  Ui& operator=(const Ui&) = delete;
  /// Removes the layouts that are left.
  ~Ui();

  [[nodiscard]] Engine& engine() const { return engine_; }
  [[nodiscard]] TouchTree& touchTree() { return touchTree_; }

  // Layouts. A name is a whole uri, or just "mode_select" for "res://ani/ui/mode_select.ccb". A file is read once in a
  // run. One that cannot be read or built throws a `LayoutError` and leaves nothing behind.

  /// Builds a layout on a new stage, over all others. It is removed when `agent` ends.
  Layout load(std::string_view name, const base::Agent& agent);
  /// Builds it under a node or a stage that is there already.
  Layout load(std::string_view name, const Node& father, const base::Agent& agent);
  /// Reads a layout ahead of its first `load`.
  std::shared_ptr<const LayoutDescription> cache(std::string_view name);
  [[nodiscard]] bool isCached(std::string_view name) const;
  /// Reads it afresh at its next load. The layouts built already keep what they were built from.
  void forget(std::string_view name);
  /// Reads it again, for the loads to come.
  std::shared_ptr<const LayoutDescription> loadCCBFile(std::string_view name);
  /// Those that are alive, the newest first.
  [[nodiscard]] std::vector<Layout> layouts() const;

  /// Builds the layout that a keyframe table names, on a new stage or under `father`, with a player for it:
  /// `ui.effect("ani/effect/skill/skill", layer, agent).playOnce("mode1")`.
  Effect effect(std::string_view table, const base::Agent& agent);
  Effect effect(std::string_view table, const Node& father, const base::Agent& agent);
  /// For a patched copy of a table. A default `father` stands for a new stage.
  Effect effect(std::shared_ptr<const KeyframeTable> table, const Node& father, const base::Agent& agent);

  // Touch. What these make is removed when `agent` ends, and the references hold for as long as what it owns.

  /// The touch node of any display node.
  TouchNode& touchNode(const base::Agent& agent, const Node& node) { return touchTree_.getOrRegisterNode(agent, node); }
  /// A new child of `father` that takes every tap from whatever was registered before it, while it is shown.
  TouchNode& tapCatcher(const base::Agent& agent, const Node& father, std::function<void()> onTap = {});
  /// Scrolls on a drag anywhere on the screen. It is asked before the stages that are there now, and no stage's lock
  /// stops it: disable or remove its `touchNode()`.
  Scroll& scrollCatcher(const base::Agent& agent, ScrollArgs args);

  /// Puts a stage over all others, back on the display if need be, and lets it see every press first.
  void bringToFront(const Stage& stage);

  /// Asks the game for a sound by name, through the engine's `soundCue`.
  void playSound(const std::string& name, double volume = 1) const;

  /// Marks the plain nodes of the layouts built from now on with a cross.
  bool showUIData = false;
  /// The switch that makes every selector of the layouts built while it is on log its name when it fires. It is read
  /// at each build, so it may be turned on later.
  const bool* debugSelectors = nullptr;

 private:
  Layout build(std::string_view name, const std::function<Node()>& makeRoot, const base::Agent& agent);

  Engine& engine_;
  TouchTree touchTree_;
  std::map<std::string, std::shared_ptr<const LayoutDescription>> descriptions_;
  std::vector<std::weak_ptr<LayoutState>> layouts_;
};

}  // namespace kivo
