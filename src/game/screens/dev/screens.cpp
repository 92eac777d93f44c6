/*
 * Ties the routes of the developer tools to the classes that show them, handing the client to each
 * registration. A route is the key by which the navigator is later asked for a screen, so a new
 * developer screen needs its line here.
 */
#include "game/screens/dev/screens.h"

#include "game/client/client.h"
#include "game/screens/dev/boots/bridge_panels.h"
#include "game/screens/dev/boots/test_scenes.h"
#include "game/screens/dev/demos/match_replay.h"
#include "game/screens/dev/demos/staged_demo.h"
#include "game/screens/dev/editor/editor_screen.h"
#include "game/screens/dev/editor/lesson_grid.h"
#include "game/screens/dev/editor/level_preview.h"

namespace rozu {

void addDeveloperScreens(Client& client) {
  Navigator& navigator = client.navigator;
  navigator.addScreen<routes::LevelEditor, EditorScreen>(client);
  navigator.addScreen<routes::LevelPreview, LevelPreview>(client);
  navigator.addScreen<routes::LessonGrid, LessonGrid>(client);

  // This is the one route here registered as an overlay and not as a screen.
  navigator.addOverlay<routes::StagedDemo, StagedDemoOverlay>(client);
  navigator.addScreen<routes::MatchReplay, MatchReplayScreen>(client);

  navigator.addScreen<routes::TestBall, TestBallScene>(client);
  navigator.addScreen<routes::PocketingLoop, PocketingLoop>(client);
  navigator.addScreen<routes::ChalkEffect, ChalkEffectScene>(client);

  // Five routes share one class, so a change to BridgePanel reaches all of these panels.
  navigator.addScreen<routes::FacebookPanel, BridgePanel>(client);
  navigator.addScreen<routes::PushPanel, BridgePanel>(client);
  navigator.addScreen<routes::StorePanel, BridgePanel>(client);
  navigator.addScreen<routes::PaypalPanel, BridgePanel>(client);
  navigator.addScreen<routes::AnalyticsSamples, BridgePanel>(client);
}

}  // namespace rozu
