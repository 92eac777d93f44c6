#pragma once

#include <optional>

namespace rozu {

/// Where a list of chapters and levels stood when the player left it.
struct ListPosition {
  std::optional<int> titleid;   ///< The open chapter, from 1.
  std::optional<int> levelid;   ///< The open level within it, from 1.
  std::optional<float> height;  ///< The scroll offset.
};

/// `modeState`: what the menus remember for the run.
struct ModeState {
  ListPosition schoolPos;
  ListPosition challengePos;
  /// Until the player first leaves the lobby for a mode. Nobody is asked to rate a game they have only just opened.
  bool openPhoneFirst = true;
};

}  // namespace rozu
