#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/host/stage.h"

namespace kivo {

class Display;

/// What a `Node` handle points at. For the scene graph's own files.
struct NodeState : std::enable_shared_from_this<NodeState> {
  /// Null once the node is removed.
  StageState* stage = nullptr;
  NodeState* parent = nullptr;
  /// Sorted by z, then by rank.
  std::vector<std::shared_ptr<NodeState>> children;
  double z = 0;
  std::int64_t rank = 0;

  Vec2 position;
  Vec2 scale{1, 1};
  double rotation = 0;

  bool visible = true;
  Color color;
  std::vector<Box> clips;
  std::optional<Blend> blend;
  std::optional<Sampler> sampler;
  std::shared_ptr<Presentation> presentation;

  [[nodiscard]] Transform toParent() const { return Transform::placing(position, scale, rotation); }
  [[nodiscard]] Transform toWorld() const;
  [[nodiscard]] Transform toScreen() const;

  void adopt(std::shared_ptr<NodeState> child);
  /// Moves the node to its new place among its siblings.
  void reorder(double newZ, std::int64_t newRank);
  /// Takes the node off its parent and ends it with all below it.
  void remove();
};

/// What a `Stage` handle owns.
struct StageState : std::enable_shared_from_this<StageState> {
  explicit StageState(Display& owner);
  StageState(const StageState&) = delete;
  StageState& operator=(const StageState&) = delete;
  ~StageState() { root->remove(); }

  /// Only to be used while the root is alive.
  Display& display;
  std::shared_ptr<NodeState> root = std::make_shared<NodeState>();
  std::optional<Camera> ownCamera;
  std::optional<Color> background;
  /// The last rank given out; it only ever grows.
  std::int64_t lastRank = 0;
  int lockCount = 0;
  bool touchEnabled = true;

  [[nodiscard]] Camera camera() const;
  /// From the coordinates in which the root is placed.
  [[nodiscard]] Transform toScreen() const;
};

}  // namespace kivo
