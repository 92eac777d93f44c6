#pragma once

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/layout/layout.h"
#include "game/screens/ingame/cue_ball_drag.h"
#include "game/screens/ingame/panel_slot.h"
#include "game/screens/ingame/settings_menu.h"
#include "game/table/controls/game_control.h"
#include "game/table/rozu.h"

namespace rozu {

/// The quarter of a table that the four `img_table` nodes mirror: 1 is the house table, 2 to 8 are the clubs'.
[[nodiscard]] std::string tablePicture(int number);

/// The frame of every screen that has a table: its layout (made of the pieces in assets/library/table.layout), the
/// table's picture, the controls, the panels and the game. A screen holds one and picks what it needs:
///
///     frame_(client, agent, {.layout = "mode_ingameschool", .music = "pool_school_level"})
///     PoolChallenge& game = frame_.newGame<PoolChallenge>(frame_.rtAgent_game, level);
///     frame_.addControls();
///     frame_.addSettingsMenu({.onLeave = [this] { leave(); }});
///     frame_.addSpinButton();
///     frame_.switchControlsWithGame();
///     game.startGame();
///     frame_.unlock();
///
/// It starts locked. All of it ends with the screen's agent, by whatever road the screen is left.
class Ingame {
 public:
  /// What the slider holds.
  enum class CueShown {
    /// The player's cue, downloaded first if this device lacks its picture.
    Own,
    /// The player's cue if its picture is on this device, else the house cue. Nothing is downloaded.
    OwnIfHere,
    House,
  };

  struct Options {
    std::string_view layout;
    int table = 1;
    std::string music = {};
    CueShown cue = CueShown::Own;
  };

  Ingame(Client& client, base::Agent agent, const Options& options);
  Ingame(const Ingame&) = delete;
  Ingame& operator=(const Ingame&) = delete;

 private:
  Client& client_;
  base::Agent agent_;

 public:
  /// Children of the screen's agent. The controls' timers run on the first.
  const base::Agent rtAgent_game;
  const base::Agent rtAgent_UI;
  const kivo::Layout layout;
  PanelSlot panels;
  GameControl controls;
  /// Attach it when the game grants ball in hand. The next shot detaches it.
  CueBallDrag ballInHand;

  /// Makes the screen's one game, `Game(setting, args...)`, under `gameStage` and on a child of `runsOn`. It lasts as
  /// long as the frame.
  template <class Game, class... Args>
  Game& newGame(const base::Agent& runsOn, Args&&... args) {
    Game& game =
        agent_.make<Game>(TableSetting{client_, runsOn, layout.node("gameStage")}, std::forward<Args>(args)...);
    game_ = &game;
    return game;
  }

  /// Hands the touches to the game. A released slider calls its `hit` after the listeners that `controls.hit` has now.
  void addControls();
  /// The game's `play` shows the slider and lets the player act, and its `lock` does the opposite. While the settings
  /// menu stands, the player may not act either.
  void switchControlsWithGame();
  SettingsMenu& addSettingsMenu(SettingsMenu::Options options);
  /// `btt_mainball` opens the spin disc, unless `allowed` says no.
  void addSpinButton(std::function<bool()> allowed = {});

  /// The touch lock, which nests.
  void lock() const { layout.stage().lock(); }
  void unlock() const { layout.stage().unlock(); }
  /// Brightens the screen from black, and then releases the lock that it started with.
  void fadeIn() const;

  /// Moves these nodes, as a screen mode asks. The sliders' shift in a wide view is done already.
  void shift(std::initializer_list<std::string_view> names, kivo::Vec2 offset) const;

  /// Stops and removes the game and the controls, for a screen that stays a while before the next one loads.
  void leave() const;

 private:
  void drawRoom(int table) const;
  void showOwnCue(bool downloads);

  Rozu* game_ = nullptr;
  std::optional<SettingsMenu> menu_;
  /// Whether the game's last word was `play`, once the controls follow it.
  std::optional<bool> gameInPlay_;
};

}  // namespace rozu
