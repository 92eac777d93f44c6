#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/ui/layout/layout.h"
#include "protocol/config/clubs.h"

namespace kivo {
class TouchNode;
class Ui;
}  // namespace kivo

namespace rozu {

class Pool8;

/// Asks this player for the ball and the pocket that the club wants called, and marks those of either player.
class Calls {
 public:
  Calls(kivo::Ui& ui, base::Agent agent, kivo::Layout layout, Pool8& game, protocol::CallRule rule);
  Calls(const Calls&) = delete;
  Calls& operator=(const Calls&) = delete;

  /// `onCalled` runs when the server has accepted all that this shot needs; at once if that is nothing.
  void openSelectHole(std::function<void()> onCalled);
  /// Hides every marker and forgets `onCalled`.
  void clearSelectHole();

 private:
  enum class Asking { Nothing, Ball, Pocket };

  struct BallMarker {
    kivo::Node node;
    kivo::Effect effect;
    kivo::TouchNode* touch = nullptr;
  };

  const BallMarker& markerOf(int ball);
  void openSelectBall();
  void tapBall(kivo::Vec2 screenPoint);
  void closeSelectBall();
  void askForPocket();
  void showChosen(int pocket) const;
  void closeSelectHole();
  void markOnly(std::optional<int> ball, std::optional<int> pocket);

  kivo::Ui& ui_;
  base::Agent agent_;
  kivo::Layout layout_;
  Pool8& game_;
  protocol::CallRule rule_;

  Asking asking_ = Asking::Nothing;
  std::function<void()> onCalled_;
  /// Made as they are needed.
  std::map<int, BallMarker> ballMarkers_;
  std::vector<kivo::Effect> pocketMarkers_;
};

}  // namespace rozu
