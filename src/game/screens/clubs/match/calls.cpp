/*
 * Leads this player through calling a shot: a ball if one must be chosen, then a pocket, then the
 * stored callback. A tap only passes the choice to Pool8; the next step waits for its
 * closeSelectBall or closeSelectHole event. The same events arrive for the opponent's calls, which
 * are marked but ask for nothing. asking_ tells the two cases apart, as it is Nothing unless this
 * player is being asked.
 */
#include "game/screens/clubs/match/calls.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "engine/ui/ui.h"
#include "game/table/club/pool8.h"

namespace rozu {
namespace {

using protocol::CallRule;
using protocol::kPocketCount;

constexpr double kBallTapRadius = 30;
/// The two middle pockets come first.
constexpr int kFirstCorner = 2;

std::string pocketNode(int pocket) { return fmt::format("img_hole{}", pocket); }

}  // namespace

Calls::Calls(kivo::Ui& ui, base::Agent agent, kivo::Layout layout, Pool8& game, CallRule rule)
    : ui_(ui), agent_(std::move(agent)), layout_(std::move(layout)), game_(game), rule_(rule) {
  for (int pocket = 0; pocket < kPocketCount; ++pocket) {
    // Added in the order of the pockets, so that a pocket's number is also its index here, as
    // showChosen expects.
    pocketMarkers_.push_back(ui_.effect("ani/effect/ingame/ingame_hole", layout_.node(pocketNode(pocket)), agent_));
    layout_.on(fmt::format("bt_hole{}", pocket), [this, pocket] {
      showChosen(pocket);
      game_.selectHole(pocket);
    });
  }
  agent_.listen(game_.matchEv.closeSelectBall, [this] { closeSelectBall(); });
  agent_.listen(game_.matchEv.closeSelectHole, [this] { closeSelectHole(); });
}

void Calls::openSelectHole(std::function<void()> onCalled) {
  const bool onEightBall = game_.sight(physics::kEightBall);
  // Under CallRule::EightBall a call is needed only while the eight ball is in sight; under
  // EveryShot it is needed either way. isStartTimeShoot() lifts the need under both.
  const bool needed = rule_ == CallRule::EveryShot || (rule_ == CallRule::EightBall && onEightBall);
  if (!needed || game_.isStartTimeShoot()) return onCalled();

  onCalled_ = std::move(onCalled);
  // With the eight ball in sight there is no ball to choose, so the pocket is asked for at once.
  if (onEightBall) {
    askForPocket();
  } else {
    openSelectBall();
  }
}

void Calls::clearSelectHole() {
  asking_ = Asking::Nothing;
  onCalled_ = {};
  markOnly(std::nullopt, std::nullopt);
}

// Leaves at most one ball and one pocket marked. For ball 3 and pocket 1 only those two show; an
// empty optional equals no number, so it hides all of its kind. Every ball marker stops taking
// taps, even the one that still shows.
void Calls::markOnly(std::optional<int> ball, std::optional<int> pocket) {
  for (const auto& [number, marker] : ballMarkers_) {
    marker.node.setVisible(number == ball);
    marker.touch->disable();
  }
  layout_.hide("layer_ball_call");
  layout_.hide("layer_hole_bt");
  for (int each = 0; each < kPocketCount; ++each) layout_.show(pocketNode(each), each == pocket);
}

// The ball

const Calls::BallMarker& Calls::markerOf(int ball) {
  // Finds the entry or adds an empty one in a single lookup. A std::map does not move its
  // elements, so the returned reference outlasts later additions.
  const auto [entry, isNew] = ballMarkers_.try_emplace(ball);
  BallMarker& marker = entry->second;
  if (isNew) {
    marker.node = game_.ball(ball).node().newNode();
    marker.effect = ui_.effect("ani/effect/ingame/ingame_selectball", marker.node, agent_);
    marker.touch = &ui_.touchNode(agent_, marker.node).withShape(kivo::hit::Circle{kBallTapRadius}).catchTap();
    marker.touch->evTapped.add([this](const kivo::TouchEvent& touch) { tapBall(touch.position); });
  }
  return marker;
}

void Calls::openSelectBall() {
  asking_ = Asking::Ball;
  layout_.show("layer_ball_call");
  for (int ball = 1; ball < physics::kBallCount; ++ball) {
    // Skipped before markerOf, so no marker is made for a ball that cannot be called.
    if (!game_.ball(ball).isLive() || !game_.sight(ball)) continue;
    const BallMarker& marker = markerOf(ball);
    marker.node.show();
    marker.effect.playAction("mode1");
    marker.touch->enable();
  }
}

// A marker reaches over the balls beside it, so the one that caught the tap need not be the one that was meant.
void Calls::tapBall(kivo::Vec2 screenPoint) {
  // Hidden markers count as infinitely far away, so one that shows always wins. With two showing
  // at distances 12 and 20, the first is taken. The tap came from a marker, so the map is not
  // empty.
  const auto nearest = std::ranges::min_element(ballMarkers_, {}, [screenPoint](const auto& entry) {
    const kivo::Node& node = entry.second.node;
    return node.showing() ? node.screenToLocal(screenPoint).length() : std::numeric_limits<double>::infinity();
  });
  nearest->second.effect.playAction("mode2");
  game_.selectBall(nearest->first);
}

void Calls::closeSelectBall() {
  // The event must come after a ball has been chosen, since value() throws on an empty optional.
  const int ball = game_.selectBallIndex().value();
  // The opponent's ball may have no marker yet. It has to be made before markOnly, which goes
  // through existing markers only.
  const BallMarker& marker = markerOf(ball);
  // This player's marker already had its action from tapBall.
  if (game_.current() == protocol::kOpponent) marker.effect.playAction("mode1");
  markOnly(ball, game_.selectHoleIndex());
  if (asking_ != Asking::Nothing) askForPocket();
}

// The pocket

void Calls::askForPocket() {
  asking_ = Asking::Pocket;
  layout_.show("layer_hole_bt");
  // After a ball was called, markOnly has hidden the pockets, so all of them are shown again.
  for (int pocket = 0; pocket < kPocketCount; ++pocket) layout_.show(pocketNode(pocket));
  for (const kivo::Effect& marker : pocketMarkers_) marker.playAction("mode3");
}

void Calls::showChosen(int pocket) const {
  // Pockets 0 and 1 play "mode2", those from 2 up "mode1".
  pocketMarkers_.at(static_cast<std::size_t>(pocket)).playAction(pocket < kFirstCorner ? "mode2" : "mode1");
}

void Calls::closeSelectHole() {
  const int pocket = game_.selectHoleIndex().value();
  if (game_.current() == protocol::kOpponent) showChosen(pocket);
  markOnly(game_.selectBallIndex(), pocket);
  // Both members are emptied before the callback runs, so it can start another call without having
  // it wiped afterwards. After an opponent's call asking_ is Nothing and no callback runs.
  if (std::exchange(asking_, Asking::Nothing) == Asking::Pocket) std::exchange(onCalled_, nullptr)();
}

}  // namespace rozu
