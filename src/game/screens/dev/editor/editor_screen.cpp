/*
 * Joins the editor's parts on one screen: the game, the handles on its balls, the assistant with
 * its commands, and the slider and cue controls. Commands go from the assistant through small
 * callbacks to the game or the handles. The game's changed signal comes back to refresh the mode,
 * file name and shot count, and the handles' moved signal refreshes the coordinates. Saving writes
 * the recorded level under a name that the screen keeps for its whole life once a save has
 * succeeded.
 */
#include "game/screens/dev/editor/editor_screen.h"

#include <cmath>

#include <fmt/format.h>

#include "base/log.h"
#include "engine/framework/engine.h"
#include "engine/host/files.h"
#include "game/client/client.h"
#include "game/shell/screen_mode.h"
#include "game/table/rules/level_text.h"

namespace rozu {
namespace {

constexpr std::string_view kBlankLevel = "res://data/school/move_ball.json";
constexpr const char* kReady = "开始编辑";
constexpr double kOutputWidth = 196;

// The route comes by value so that its table can be moved out. Without one, the blank level is
// loaded.
LevelTable levelOf(const Client& client, routes::LevelEditor route) {
  return route.level ? std::move(*route.level)
                     : playableLevel(loadLevel(client.engine.files(), kBlankLevel), kBlankLevel);
}

}  // namespace

EditorScreen::EditorScreen(Client& client, base::Agent agent, routes::LevelEditor route)
    : client_(client),
      agent_(std::move(agent)),
      frame_(client, agent_, {.layout = "mode_moveball", .cue = Ingame::CueShown::House}),
      game_(frame_.newGame<PoolMoveball>(frame_.rtAgent_game, levelOf(client, std::move(route)))),
      handles_(client.ui, frame_.rtAgent_UI, game_),
      assistant_(client, agent_, commands()),
      levelName_(freeLevelName(client.engine.files())) {
  const ScreenMode& mode = client_.screenMode;
  frame_.shift({"bt_commands"}, {-mode.widthModify, 0});
  frame_.shift({"layer_spin"}, {mode.widthModify, 0});
  frame_.layout.on("bt_commands", [this] { assistant_.togglePanel(); });
  addControls();

  // Connect before startGame: it ends by emitting changed, and that fills in the texts for the
  // first time.
  game_.changed.add([this] { updateGameInfo(); });
  handles_.moved.add([this](int ball) { updatePositionInfo(ball); });
  outputText(kReady);
  game_.startGame();
  frame_.fadeIn();
}

// These callbacks are handed over while the constructor is still running, before levelName_
// exists. That works because they capture `this` and read the members when a command is given.
Assistant::Commands EditorScreen::commands() {
  return {.switchMode = [this] { game_.switchMode(); },
          .park = [this] { handles_.parkSelected(); },
          .save = [this] { save(); },
          .undo = [this] { undo(); },
          .computerShot = [this] { game_.hitAsComputer(); },
          .deselect = [this] { handles_.deselectAll(); },
          .preview = [this] { game_.hit_subline(hiter_); },
          .nudge = [this](kivo::Vec2 step) { handles_.nudgeSelected(step); }};
}

void EditorScreen::addControls() {
  GameControl& controls = frame_.controls;
  controls.registerGameControl(game_);
  controls.dismiss.add([this] { frame_.panels.cancel_resuming(); });
  // Kept for the path preview, which is asked for by key and has no power of its own. Until the
  // slider reports one, the preview uses 1.
  controls.hiter.add([this](double power) { hiter_ = power; });
  // The cue takes a moment to reach the ball. An undo or a change of mode in that moment calls the shot off.
  controls.hit.add([this](double power) {
    if (game_.isRecording() && !frame_.controls.playing) game_.hit(power);
  });
  frame_.switchControlsWithGame();
  frame_.addSpinButton();
}

void EditorScreen::undo() {
  const bool undone = game_.undo();
  // The round is read after the undo, so the message gives the same number as the shot count on
  // screen.
  outputText(undone ? fmt::format("撤销第{}次操作", game_.gameData().round()) : "错误的操作：无法撤销");
}

void EditorScreen::save() {
  kivo::Files& files = client_.engine.files();
  // Another run may have taken the name since it was picked.
  if (!saved_) levelName_ = freeLevelName(files);
  // Once saved_ is set, later saves overwrite the same file. If "tmp_3" was free at the start but
  // is taken by the first save, the level goes to "tmp_4" and stays there.
  const std::error_code error = files.write(levelFileUri(levelName_), levelToText(game_.gameData().gamecfg()));
  if (error) {
    base::log("{} was not saved: {}", levelName_, error.message());
    outputText("保存失败：" + levelName_);
  } else if (saveFailed_) {
    // A success is silent unless the last save failed; then the failure message has to be
    // replaced.
    outputText(kReady);
  }
  saveFailed_ = static_cast<bool>(error);
  // A later failure does not give up the name, while a failed first save leaves it open to be
  // picked again.
  saved_ = saved_ || !error;
  // The name may have changed above, and saving emits no changed signal.
  updateGameInfo();
}

void EditorScreen::updateGameInfo() const {
  const kivo::Layout& layout = frame_.layout;
  const bool recording = game_.isRecording();
  layout.show("img_editing", !recording);
  layout.show("img_recording", recording);
  layout.write("txt_mode", recording ? "录制模式" : "编辑模式", "mid20white");
  layout.write("txt_level", "关卡:" + levelName_, "mid18white");
  layout.write("txt_shots", fmt::format("击球:{}", game_.gameData().round()), "mid18white");
  layout.show("txt_info", !recording);
  // Any change of mode or shot count brings the coordinates back to the cue ball, whichever ball
  // was moved last.
  updatePositionInfo(physics::kCueBall);
}

void EditorScreen::updatePositionInfo(int ball) const {
  const TablePoint spot = kivo2table(game_.ball(ball).position());
  // Floor and a plain cast differ below zero: -0.3 becomes -1 here, not 0.
  const auto whole = [](double pixels) { return static_cast<int>(std::floor(pixels)); };
  frame_.layout.write("txt_info", fmt::format("坐标: {} , {}", whole(spot.x), whole(spot.y)), "mid18white");
}

void EditorScreen::outputText(const std::string& text) const {
  frame_.layout.write("txt_output", text, "mid22yellow").fit(kOutputWidth);
}

}  // namespace rozu
