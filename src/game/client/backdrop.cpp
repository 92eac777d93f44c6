#include "game/client/backdrop.h"

#include <algorithm>

#include "engine/framework/director.h"
#include "engine/framework/engine.h"
#include "engine/host/display.h"

namespace rozu {
namespace {

constexpr kivo::Vec2 kCentre{480, 320};
constexpr double kRoomScale = 1.18;

}  // namespace

void Backdrop::install() {
  if (stage_.alive()) return;
  stage_ = engine_.display().newStage2D();
  engine_.display().removeStage(stage_);

  room_ = stage_.newImage("res://launcher/bg.png");
  // Views wider or taller than any phone's need it larger still.
  const kivo::Size view = stage_.camera().size;
  const kivo::Size room = room_.size();
  room_.setPosition(kCentre).setScale(std::max({kRoomScale, view.width / room.width, view.height / room.height}));

  onScreenChange_ = engine_.director().enteringModule.add([this](std::string_view screen) { layUnder(screen); });
}

void Backdrop::layUnder(std::string_view screen) const {
  engine_.display().newBgColorStage();
  if (screen.find("mode_ingame", 1) != std::string_view::npos) return;
  addBG();
  engine_.display().addStage(stage_);
}

}  // namespace rozu
