#pragma once

#include <algorithm>

#include "app/app.h"
#include "base/disk.h"
#include "engine/host/host.h"
#include "game/screens/ingame/ingame.h"
#include "game/shell/record.h"
#include "game/table/pool_challenge.h"
#include "support/paths.h"

namespace support {

/// A whole client without servers, showing the test table with a lesson game on it.
struct TableRig {
  struct Options {
    kivo::Size view{1136, 640};
    rozu::Hand hand = rozu::Hand::Left;
  };

  explicit TableRig(const rozu::LevelTable& level) : TableRig(level, Options{}) {}
  TableRig(const rozu::LevelTable& level, Options options)
      : app({.package = buildDir() / "res", .storage = storage.path(), .host = {.viewSize = options.view}}, clock),
        frame(newFrame(options.hand)),
        game(frame.newGame<rozu::PoolChallenge>(frame.rtAgent_game, level)) {
    frame.addControls();
    frame.switchControlsWithGame();
    frame.addSettingsMenu({.pauses = frame.rtAgent_game, .onLeave = [this] { left = true; }});
    frame.addSpinButton();
    game.startGame();
    frame.unlock();
    tick();
  }

  /// The club rack as a level that no stroke ends, short of clearing the table.
  static rozu::LevelTable freePlay() {
    rozu::LevelTable level = rozu::clubTable();
    level.ball_tot_red = 15;
    level.pole = 99;
    return level;
  }

  void tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) client.host.tick();
  }
  /// Until the stroke under way has been played and its balls rest.
  void settle() {
    tick(15);
    while (game.isRolling()) tick();
  }

  // Touches, in screen pixels.

  [[nodiscard]] kivo::Vec2 screen(rozu::TablePoint spot) const {
    return frame.layout.stage().worldToScreen(kivo::Vec2(rozu::table2kivo(spot)));
  }
  void moveTo(kivo::Vec2 point) {
    client.host.input().moveTo(point);
    tick();
  }
  void press(kivo::Vec2 point) {
    client.host.input().press(point);
    tick();
  }
  void release() {
    client.host.input().release();
    tick();
  }
  void tap(kivo::Vec2 point) {
    press(point);
    release();
  }
  void tap(std::string_view symbol) { tap(frame.layout.node(symbol).localToScreen()); }

  /// Takes hold of the slider, rests on it for `pause` frames, and pulls it by `travel` without letting go.
  void pull(double travel, int pause = 0) {
    const rozu::PowerSlider& slider = frame.controls.slider;
    const kivo::Vec2 grip = frame.layout.stage().worldToScreen(slider.grip());
    press(grip);
    tick(pause);
    moveTo(grip + slider.pullDirection() * 30);
    moveTo(grip + slider.pullDirection() * (30 + travel));
  }

  [[nodiscard]] bool heard(std::string_view sound) const {
    return std::ranges::any_of(client.host.recording().sounds, [sound](const kivo::PlayedSound& played) {
      return played.uri.ends_with(std::string(sound) + ".ogg");
    });
  }

  base::TempDir storage;
  base::SteppedClock clock;
  rozu::App app;
  rozu::Client& client = app.client();
  base::Agent agent = client.host.root().child();
  rozu::Ingame& frame;
  rozu::PoolChallenge& game;
  bool left = false;

 private:
  rozu::Ingame& newFrame(rozu::Hand hand) {
    client.record.setLOrR(hand);
    return agent.make<rozu::Ingame>(client, agent, rozu::Ingame::Options{.layout = "test_table"});
  }
};

}  // namespace support
