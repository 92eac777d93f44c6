/*
 * Builds and animates the scene where two players meet before a match. The constructor draws the
 * club and the player and leaves the stage locked for its owner to release. A search goes through
 * startSearch, collide and rollOnce, while a challenge or a result jumps to the same positions
 * with standFaceToFace. showOpponent ends the roll and puts the real face in place, and flipCard
 * or slideAway closes the scene. The steps report their end through callbacks, and the caller
 * keeps them in order: rollOnce needs the sprite that startSearch creates.
 */
#include "game/screens/clubs/menu/matchmaking_view.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <fmt/core.h>

#include "engine/framework/engine.h"
#include "engine/framework/sheets/animation.h"
#include "engine/framework/transition.h"
#include "engine/ui/ui.h"
#include "game/client/client.h"
#include "game/client/clubs/club_texts.h"
#include "game/client/player_labels.h"
#include "game/dialogs/faces.h"
#include "game/dialogs/nickname.h"
#include "game/net/network.h"
#include "game/screens/clubs/menu/online_counts.h"
#include "game/screens/clubs/menu/scenery.h"
#include "game/shell/configurations.h"
#include "game/shell/locale.h"
#include "game/shell/sounds.h"
#include "game/shell/tweens.h"

namespace rozu {
namespace {

using kivo::Node;

constexpr int kPlayer = 0;
constexpr int kOpponent = 1;
/// Clubs up to this one show the plain card of stakes.
constexpr int kPlainBoxClubs = 2;

// Height of the raised panels. startSearch lifts to it, standFaceToFace sets it and slideAway
// starts from it, so all of them must use the same value.
constexpr double upy = -50;
constexpr base::Seconds kLiftTime = 0.3;
constexpr double kCollisionSlide = 200;
constexpr base::Seconds kCollisionTime = 0.6;
constexpr double kTipRise = 100;
constexpr base::Seconds kTipRiseTime = 0.2;
constexpr base::Seconds kTipFadeTime = 0.3;
constexpr base::Seconds kFlipTime = 0.4;
constexpr base::Seconds kExitTime = 0.2;
constexpr double kLeftPanelAway = -1000;
constexpr double kPlayerAway = 800;

constexpr double kRollFps = 12;
constexpr double kRaysTurnPerSecond = 0.25;
constexpr double kLoserBrightness = 0.6;
constexpr double kLevelRoom = 22;
constexpr double kNameRoom = 196;

/// Arrives early, and falls back three times, less far each time.
double bounce(double progress) {
  struct Key {
    double time;
    double reach;
  };
  // Times run from 0 to 20 and are scaled to the whole movement; a reach of 1 is the target. At
  // progress 0.3 the time is 6, halfway between the keys at 3 and 9, so the reach is halfway from
  // 1 to 0.2, which is 0.6.
  static constexpr std::array<Key, 8> kKeys{
      {{0, 0}, {3, 1}, {9, 0.2}, {12, 1}, {16, 0.5}, {18, 1}, {19, 0.85}, {20, 1}}};
  const double time = std::clamp(progress, 0.0, 1.0) * kKeys.back().time;
  // Starts at 1 so that there is a key before it. The clamp keeps time at 20 or less, so the loop
  // stops at the last key at the latest. The key times must keep rising, or the division below
  // could be by zero.
  std::size_t next = 1;
  while (kKeys[next].time < time) ++next;
  const Key& from = kKeys[next - 1];
  const Key& to = kKeys[next];
  return std::lerp(from.reach, to.reach, (time - from.time) / (to.time - from.time));
}

}  // namespace

MatchmakingView::MatchmakingView(Client& client, const base::Agent& agent, int club)
    : client_(client), agent_(agent), club_(club), layout_(client.ui.load("mode_randomplayer1", agent)) {
  layout_.stage().lock();
  fitBackButton(layout_, client_.screenMode);
  showClub();
  showPlayer(kPlayer, client_.userinfo);
  layout_.play("data/action/numberup", "ingametip", {{"txt_numberup", "layer_action"}});
  // The angle is worked out from the running time, not added up frame by frame, so uneven frames
  // do not change the speed. The node is captured by value, and the callback needs nothing else of
  // the view.
  agent_.onFrame([rays = layout_.node("img_rays")](base::Seconds time, base::Seconds) {
    rays.setRotation(time * kRaysTurnPerSecond);
  });
}

void MatchmakingView::showClub() const {
  addSkyline(layout_, client_.screenMode, club_);
  layout_.show(fmt::format("img_club{}", club_));
  ClubTexts::load(client_).writeSign(layout_, club_);
  layout_.write("txt_reward1", "Prize", "mid");
  writePrizePool(client_, layout_.node("layer_twochip"), club_);
  // Both copies of the prize are filled in now, so flipCard has nothing left to write.
  writePrizePool(client_, layout_.node("layer_twochip_after"), club_);
  layout_.write("txt_chip_font1", "Stakes:", "left");
  layout_.write("txt_chip_font2", "Stakes:", "left");
  layout_.write("txt_onlinebg1", "Players Online:", "left18white");
  layout_.show(fmt::format("img_entryfee_icon{}", club_));

  // The first two clubs have the plain card, the others the grand one.
  const int box = club_ <= kPlainBoxClubs ? 1 : 2;
  // Each part exists twice, told apart by its last digit, and the one that does not fit is hidden.
  // For club 3 box is 2: img_chipbg2 shows and img_chipbg1 goes.
  for (const int variant : {1, 2}) {
    for (const char* part : {"img_onlinebg", "img_chipbg", "txt_chip_font", "img_awardbg", "txt_onlinenum"}) {
      layout_.show(fmt::format("{}{}", part, variant), variant == box);
    }
  }
  const std::string stake = fmt::format("txt_onechip{}", box);
  layout_.show(stake);
  layout_.write(stake, std::to_string(client_.configs.club().at(club_).wager), "left24yellow1");
  // The count arrives later and is written then; box is captured so that it lands on the card
  // chosen above. The guard ties the reply to the agent's life.
  client_.network.play.getClubOnlineCount(agent_.guard([this, box](const protocol::OnlineCountReply& reply) {
    layout_.write(fmt::format("txt_onlinenum{}", box), std::to_string(playersOnline(reply, club_)), "left20white");
  }));
}

void MatchmakingView::showPlayer(int side, const protocol::PlayerRecord& player) const {
  layout_.show(fmt::format("layer_level{}", side));
  // Qualified, because inside the class the plain name would find this member and not the free
  // function.
  rozu::showPlayer(client_, agent_, layout_,
                   {.face = fmt::format("img_face{}", side),
                    .level = fmt::format("txt_level{}", side),
                    .name = fmt::format("fnt_name{}", side),
                    .nameWidth = kNameRoom,
                    .anchor = kivo::TextAnchor::Mid,
                    .levelWidth = kLevelRoom},
                   player);
}

void MatchmakingView::showOpponent(const protocol::PlayerRecord& opponent) const {
  // Ends the roll before the real face appears. The challenge and result roads come here too, with
  // roll_ still a default handle.
  stopRoll();
  showPlayer(kOpponent, opponent);
}

// The search

void MatchmakingView::startSearch(Callback onCollided) {
  layout_.write("txt_matching_tip", "Trying to find your opponent", "mid22white");
  layout_.show("txt_matching_tip");
  const auto& faces = client_.engine.animation("res://ani/ui/ui_randomplayer_head.plist", {.fps = kRollFps});
  roll_ = kivo::newSpriteWith(layout_.node("ani_player1"), agent_, faces, "rond");
  // The lift takes 0.3 seconds and the collision that follows it 0.6, so onCollided runs after
  // about 0.9 seconds.
  transition_moves(agent_, {{layout_.node("layer_right"), &Node::setY, 0, upy}}, {.time = kLiftTime},
                   [this, onCollided = std::move(onCollided)] { collide(onCollided); });
}

void MatchmakingView::collide(Callback then) const {
  const Node tip = layout_.node("txt_matching_tip");
  // The target is relative to where the tip stands now, 100 higher, since y grows downwards.
  kivo::transition::moveTo(agent_, tip, kTipRiseTime, tip.position() + kivo::Vec2{0, -kTipRise});
  layout_.play("data/action/versus", "clash");
  // The panels start 200 to either side of their places and meet at 0, with bounce giving the
  // recoil. setY comes first, so that they slide at the height of the lifted panel. The left panel
  // waits until the clash is over.
  transition_moves(agent_,
                   {{layout_.node("layer_player0").setY(upy), &Node::setX, -kCollisionSlide, 0, bounce},
                    {layout_.node("layer_player1").setY(upy), &Node::setX, kCollisionSlide, 0, bounce}},
                   {.time = kCollisionTime, .show = true}, [this, then = std::move(then)] {
                     layout_.show("layer_left");
                     then();
                   });
}

void MatchmakingView::rollOnce(Callback onRolled) const {
  roll_->playAction("rond", [this, onRolled = std::move(onRolled)] {
    // The faces keep turning after the first pass, so the screen stays alive while the request is
    // out. The roll then lasts until stopRoll.
    roll_->restartAction("rond");
    onRolled();
  });
}

void MatchmakingView::standFaceToFace() const {
  for (const char* panel : {"layer_right", "layer_player0", "layer_player1"}) layout_.node(panel).setY(upy).show();
  layout_.show("layer_left");
  layout_.show("layer_versus");
}

// The result

void MatchmakingView::showResult(bool won) const {
  const int winner = won ? kPlayer : kOpponent;
  layout_.hide("layer_versus");
  // With sides 0 and 1, 1 - winner is the loser: after a win the winner is 0, and layer_portrait1
  // is dimmed to 0.6.
  layout_.node(fmt::format("layer_portrait{}", 1 - winner)).setBrightness(kLoserBrightness);
  layout_.show(fmt::format("img_halo{}", winner));
  layout_.play("data/action/versus", "verdict", {{"layer_verdict", won ? "layer_won" : "layer_lost"}});
  layout_.play("data/action/random_player_winer", won ? "action" : "action1");
  const Node fanfare = layout_.node(fmt::format("layer_player{}_action", winner));
  client_.ui.effect("ani/effect/outgame/randomplayer", fanfare, agent_).playAction("mode1");
  client_.sounds.playSound(won ? "pool_andomplay_win" : "pool_andomplay_lose");
  // Shows the club's full prize pool, without taking off the stake paid.
  if (won) {
    layout_.write("layer_action", fmt::format("+{}", client_.configs.club().at(club_).prizepool), "mid36yellow1");
  }
}

void MatchmakingView::showRematchWish() {
  layout_.write("txt_player1_talk", "I want to play again", "mid20white");
  layout_.show("layer_player1_talk");
  // The wish may arrive more than once; lamps that are still running are left alone instead of
  // being started a second time.
  if (!lamps_.alive()) lamps_ = layout_.play("data/action/randomlight", "mode1");
}

// Ways out

void MatchmakingView::flipCard(Callback then) const {
  client_.sounds.playSound("randomplayer1_finish");
  layout_.play("data/action/versus", "found");
  kivo::transition::change(agent_, layout_.node("txt_matching_tip"), kTipFadeTime, &Node::setAlpha, 1, 0);
  // Both halves run together over 0.4 seconds: the front shrinks from 1 to 0 while the back grows
  // from 0 to 1. `then` follows when the turn is complete, and the screen loads the table from it.
  transition_moves(agent_,
                   {{layout_.node("layer_down_before"), &Node::setScaleY, 1, 0},
                    {layout_.node("layer_down_after"), &Node::setScaleY, 0, 1}},
                   {.time = kFlipTime, .show = true}, std::move(then));
}

void MatchmakingView::slideAway(Callback then) const {
  layout_.hide("txt_matching_tip");
  // The starting points are fixed values, not read from the nodes. They are the places where the
  // collision or standFaceToFace leaves the panels, so a change there has to be made here as well.
  transition_moves(agent_,
                   {{layout_.node("layer_left"), &Node::setX, 0, kLeftPanelAway},
                    {layout_.node("layer_right"), &Node::setY, upy, 0},
                    {layout_.node("layer_player0"), &Node::setX, 0, -kPlayerAway},
                    {layout_.node("layer_player1"), &Node::setX, 0, kPlayerAway}},
                   {.time = kExitTime}, std::move(then));
}

}  // namespace rozu
