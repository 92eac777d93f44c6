#include "game/screens/clubs/match/rail.h"

#include <cmath>

#include "game/client/client.h"
#include "game/shell/record.h"
#include "game/shell/screen_mode.h"
#include "physics/layout.h"

namespace rozu {
namespace {

constexpr base::Seconds kBallInterval = 0.8;
constexpr double kRailBreadth = 48;
/// In the rail's own frame: a ball that slides in comes out from under the table's edge.
constexpr kivo::Box kBesideTable = kivo::Box::fromEdges(-40, -30, 30, 460);

}  // namespace

Rail::Rail(Client& client, base::Agent agent, const kivo::Layout& layout) : agent_(std::move(agent)) {
  const ScreenMode& mode = client.screenMode;
  if (mode.isPad() && 2 * mode.heightModify >= kRailBreadth) {
    layout.show("side_pad");
    hole_.emplace(client.engine, client.random, layout.node("rail_pad").addClip(kBesideTable), agent_,
                  Hole::Entry::FromLeft);
  } else if (mode.isPhone5()) {
    // It mirrors the power slider, on the side of the free hand.
    const kivo::Node side = layout.node("side_iphone5").show().move({std::floor(mode.widthModify * 7 / 5), 0});
    if (client.record.getLOrR() == Hand::Right) side.setX(ScreenMode::Width - side.x());
    hole_.emplace(client.engine, client.random, layout.node("rail_iphone5"), agent_, Hole::Entry::FromAbove);
  }
}

void Rail::inHole(int number) {
  if (number == physics::kCueBall || !hole_) return;
  agent_.setTimeout(++ballsOnTheirWay_ * kBallInterval, [this, number] {
    --ballsOnTheirWay_;
    hole_->addBall(number);
  });
}

}  // namespace rozu
