/*
 * Small scenes for looking at one ball or one effect. The still ball and the chalk effect do all
 * their work in the constructor, while the pocketing loop keeps its agent and player, and goes on
 * from one drop to the next by callback and timer.
 */
#include "game/screens/dev/boots/test_scenes.h"

#include <array>

#include "base/log.h"
#include "engine/framework/engine.h"
#include "engine/host/display.h"
#include "engine/ui/ui.h"
#include "game/client/client.h"
#include "game/screens/ingame/chalk_effect.h"
#include "game/table/balls/ball.h"

namespace rozu {
namespace {

constexpr kivo::Vec2 kBallSpot{300, 300};
constexpr base::Seconds kPauseBetweenDrops = 1;
constexpr std::array<std::string_view, 9> kDrops{"action_small",  "action_small_right",  "action_small_left",
                                                 "action_big",    "action_big_right",    "action_big_left",
                                                 "action_normal", "action_normal_right", "action_normal_left"};

void addWhiteGround(const Client& client) { client.engine.display().newBgColorStage({1, 1, 1}); }

// Makes the ground before the ball's own stage. Each call adds both stages anew.
Ball newTestBall(const Client& client) {
  addWhiteGround(client);
  return {client.engine, client.engine.display().newStage2D().newNode().setPosition(kBallSpot), ballMapUri(1)};
}

}  // namespace

TestBallScene::TestBallScene(Client& client, const base::Agent& /*agent*/, routes::TestBall /*route*/) {
  newTestBall(client).body().setBrightness(0);
}

PocketingLoop::PocketingLoop(Client& client, base::Agent agent, routes::PocketingLoop /*route*/)
    : agent_(std::move(agent)) {
  const Ball ball = newTestBall(client);
  // Binds the names that the keyframes use to the parts of this ball: "ball" moves its node and
  // "effect" its body.
  player_ = kivo::Action(client.engine, agent_, client.engine.keyframes("data/action/inhole"),
                         kivo::symbolsOf({{"ball", ball.node()}, {"effect", ball.body()}}));
  play(0);
}

void PocketingLoop::play(std::size_t index) {
  player_.playAction(kDrops.at(index), [this, index] {
    base::log("{}", kDrops.at(index));
    // The next drop waits for the end of this one and then a second more. After index 8, (8 + 1) %
    // 9 starts again at 0.
    agent_.setTimeout(kPauseBetweenDrops, [this, index] { play((index + 1) % kDrops.size()); });
  });
}

ChalkEffectScene::ChalkEffectScene(Client& client, const base::Agent& agent, routes::ChalkEffect /*route*/) {
  addWhiteGround(client);
  playChalkEffect(client, agent, {}, "powerful", [] { base::log("power play end"); });
}

}  // namespace rozu
