/*
 * Plays recorded actions through the Video game and checks when things happen and where the balls
 * end up. The Replay fixture does the whole run in its constructor: it builds the game, attaches
 * its listeners, starts the action and ticks until the game asks to leave. The tests then only
 * read the noted times and the final table.
 */
#include "game/table/video.h"

#include <gtest/gtest.h>

#include "support/table_rig.h"

namespace rozu {
namespace {

/// A replay of `action` over two balls, and when each of its events came.
struct Replay {
  // The listeners must be attached before startGame so that no event is missed. The run gives up
  // after 3,600 frames; end then stays empty, and value() in the tests throws instead of comparing
  // a wrong time.
  explicit Replay(std::vector<DemoStep> action) : game(newVideo(std::move(action))) {
    game.struck.add([this] { strokes.push_back(game.agent().time()); });
    game.ev.turn.add([this](int) { turns.push_back(game.agent().time()); });
    game.leave.add([this] { end = game.agent().time(); });
    game.startGame();
    for (int frame = 0; frame < 60 * 60 && !end; ++frame) rig.tick();
  }

  Video& newVideo(std::vector<DemoStep> action) {
    const LevelTable level{.ball_tot = 2, .ball_map = {0, 0, -300, 100}, .action = std::move(action)};
    return rig.frame.newGame<Video>(rig.agent, level, rig.frame.controls.slider, rig.frame.controls.disc);
  }

  // The rig must stay declared above game: members are initialised in this order, and newVideo
  // already uses the rig to build the game.
  support::TableRig rig{support::TableRig::freePlay()};
  std::vector<double> strokes;
  std::vector<double> turns;
  std::optional<double> end;
  Video& game;
};

constexpr double kFewFrames = 0.2;
constexpr physics::Stroke kPlain{physics::ONE / 10, physics::ONE, 0, 0, 0};
constexpr physics::Stroke kDraw{physics::ONE / 5, 0, physics::ONE, 0, physics::ONE};

TEST(Video, PlaysItsStrokesAtAPlayersPaceAndStopsAtTheEnd) {
  // The CHAT entry brings no stroke, and END stops the replay before the third hit, so exactly two
  // strokes remain.
  const Replay replay({DemoStep::hit(kPlain, {}),
                       {.type = "CHAT"},
                       DemoStep::hit(kDraw, {}),
                       {.type = "END"},
                       DemoStep::hit(kPlain, {})});
  ASSERT_EQ(replay.strokes.size(), 2U);
  ASSERT_EQ(replay.turns.size(), 2U);
  EXPECT_NEAR(replay.strokes[0], 5.6, kFewFrames);
  EXPECT_NEAR(replay.strokes[1] - replay.turns[0], 6.1, kFewFrames) << "the spin disc takes 1.5 s";
  EXPECT_NEAR(replay.end.value() - replay.turns[1], 2, kFewFrames);

  const LevelTable& level = replay.game.gamecfg();
  const physics::ShotResult first = physics::playShot(level.layout(), level.offTable(), kPlain);
  // The second stroke is worked out from the layout and flags that the first one left, so an error
  // in either stroke would show in this exact comparison.
  EXPECT_EQ(replay.game.table().layout(), physics::playShot(first.map, first.mapFlag, kDraw).map);
}

TEST(Video, PlacesTheCueBallByHand) {
  // The action has no END entry, so the replay must also leave by itself once its entries run out.
  // The placement has to reach both the physics table and the ball on screen.
  const Replay replay({{.type = "FREE_BALL", .x = 120, .y = -60}});
  EXPECT_EQ(replay.game.table().getPosition(physics::kCueBall), table2physics({120, -60}));
  EXPECT_EQ(replay.game.cueBall().position(), table2kivo({120, -60}));
  EXPECT_NEAR(replay.end.value(), 4, kFewFrames);
}

}  // namespace
}  // namespace rozu
