#pragma once

#include <optional>

namespace rozu {

/// Where a list of chapters and levels stood when the player left it.
struct ListPosition {
  std::optional<int> titleid;   ///< The open chapter, from 1.
  std::optional<int> levelid;   ///< The open level within it, from 1.
  std::optional<float> height;  ///< The scroll offset.
};

/// `modeState`: the list positions remembered for the run.
struct ModeState {
  ListPosition schoolPos;
  ListPosition challengePos;
};

}  // namespace rozu
