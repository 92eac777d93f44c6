/*
 * Sets up the parts that table screens share and connects them to the game. The constructor locks
 * the stage, draws the room and puts a cue in the slider. The game comes later, through `newGame`,
 * and `addControls` and `switchControlsWithGame` need it to exist. From then on the game's `play`
 * and `lock` events decide whether the controls act.
 */
#include "game/screens/ingame/ingame.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/framework/transition.h"
#include "engine/ui/ui.h"
#include "game/client/client.h"
#include "game/net/user_info.h"
#include "game/shell/screen_mode.h"
#include "game/shell/sounds.h"

namespace rozu {
namespace {

constexpr double kMusicVolume = 0.3;
constexpr base::Seconds kFadeInTime = 0.5;
constexpr int kQuarters = 4;
constexpr kivo::Size kRoomSize{1200, 640};

}  // namespace

std::string tablePicture(int number) { return fmt::format("res://ani/table/table{}.png", number); }

Ingame::Ingame(Client& client, base::Agent agent, const Options& options)
    : client_(client),
      agent_(std::move(agent)),
      rtAgent_game(agent_.child()),
      rtAgent_UI(agent_.child()),
      layout(client.ui.load(options.layout, agent_)),
      controls(client, rtAgent_game, layout),
      ballInHand(client.ui, rtAgent_UI) {
  lock();
  drawRoom(options.table);
  if (options.cue != CueShown::House) showOwnCue(options.cue == CueShown::Own);
  if (!options.music.empty()) client_.sounds.playMusic(options.music, kMusicVolume);
}

void Ingame::drawRoom(int table) const {
  // In a tall view a screen may move its camera by as much again as the view is taller.
  const ScreenMode& mode = client_.screenMode;
  const double tallest = mode.pixelHeight + 2 * mode.heightModify;
  // Never below 1, so the room is only enlarged. With `pixelHeight` 700 and `heightModify` 50, the
  // tallest view is 800, and 800 / 640 gives a scale of 1.25 unless the width asks for more.
  layout.node("layer_bg").setScale(std::max({1.0, mode.pixelWidth / kRoomSize.width, tallest / kRoomSize.height}));

  for (int quarter = 1; quarter <= kQuarters; ++quarter) {
    layout.node(fmt::format("img_table{}", quarter)).newImage(tablePicture(table)).setAnchor(kivo::anchor::kTopLeft);
  }
}

void Ingame::showOwnCue(bool downloads) {
  const int cue = client_.userinfo.current_cue;
  const auto show = [this, cue] { controls.slider.setCue(cuePicture(client_.packs, cue)); };
  // Shown at once with what the device has, then again when the download is done. The game may or
  // may not exist by that time, hence the null test.
  show();
  if (!downloads) return;
  fetchCuePicture(client_.packs, cue, agent_.guard([this, show] {
    show();
    if (game_ != nullptr) game_->refreshCue();
  }));
}

void Ingame::addControls() {
  controls.registerGameControl(*game_);
  controls.dismiss.add([this] { panels.cancel_resuming(); });
  controls.hit.add([this](double power) {
    // The grip goes before the shot, so that the ball cannot be dragged once it is struck.
    ballInHand.detach();
    game_->hit(power);
  });
}

void Ingame::switchControlsWithGame() {
  const auto follow = [this](bool inPlay) {
    gameInPlay_ = inPlay;
    controls.playing = inPlay;
    controls.slider.layer().setVisible(inPlay);
  };
  // Starts out locked, so call this before the game starts, or its first `play` goes unheard.
  follow(false);
  agent_.listen(game_->ev.play, [follow] { follow(true); });
  agent_.listen(game_->ev.lock, [follow] { follow(false); });
}

SettingsMenu& Ingame::addSettingsMenu(SettingsMenu::Options options) {
  SettingsMenu& menu = menu_.emplace(client_, layout, panels, std::move(options));
  menu.opened.add([this] {
    // Tests whether the optional is set, not the value in it: a screen whose controls do not
    // follow the game is left alone here, and on closing keeps what it has.
    if (gameInPlay_) controls.playing = false;
  });
  menu.closed.add([this] { controls.playing = gameInPlay_.value_or(controls.playing); });
  return menu;
}

void Ingame::addSpinButton(std::function<bool()> allowed) {
  layout.on("btt_mainball", [this, allowed = std::move(allowed)] {
    // An empty `allowed` means yes; it is asked last, once a game is known to exist.
    if (!panels.check_resuming() || game_ == nullptr || (allowed && !allowed())) return;
    // Puts the dot where the current aim has it, scaled from `tech` to the radius of the large
    // disc.
    controls.disc.setDot(game_->aim().tech * physics::large_techball_radius);
    controls.disc.show();
    panels.hold([this](const PanelSlot::Callback&) { controls.disc.hide(); });
  });
}

void Ingame::fadeIn() const {
  const kivo::Stage stage = layout.stage();
  stage.setBrightness(0);
  kivo::transition::change(agent_, stage, kFadeInTime, &kivo::Node::setBrightness, 0, 1, [stage] { stage.unlock(); });
}

void Ingame::shift(std::initializer_list<std::string_view> names, kivo::Vec2 offset) const {
  for (const std::string_view name : names) layout[name].move(offset);
}

void Ingame::leave() const {
  // Detached by hand because the grip lives on `rtAgent_UI`, which is not removed here, while its
  // listeners refer to the game.
  ballInHand.detach();
  if (game_ != nullptr) game_->remove();
  rtAgent_game.remove();
}

}  // namespace rozu
