/*
 * Makes sprites from the spin sheet and lays out empty nodes in a ring around four numbered
 * corners.
 */
#include "game/screens/rewards/spin/board_art.h"

#include <cmath>

#include <fmt/core.h>

#include "engine/framework/engine.h"
#include "engine/framework/sheets/animation.h"

namespace rozu {

kivo::Node newBoardSprite(kivo::Engine& engine, const kivo::Node& parent, std::string_view name) {
  return kivo::newImageRectWithAni(parent, engine.animation(kSpinSheet), fmt::format("ui_punchboard_{}.png", name));
}

std::vector<kivo::Node> newRing(const kivo::Layout& layout, std::string_view corner, int perSide) {
  constexpr int kSides = 4;
  std::vector<kivo::Node> ring;
  for (int side = 1; side <= kSides; ++side) {
    const kivo::Node from = layout.node(fmt::format("{}{}", corner, side));
    const kivo::Vec2 span = layout.node(fmt::format("{}{}", corner, side % kSides + 1)).position() - from.position();
    // Steps are cut to whole units: a side of 500 with 7 places has steps of 71. The next corner
    // is left to the side that starts there, so no place comes twice.
    const kivo::Vec2 step{std::trunc(span.x / perSide), std::trunc(span.y / perSide)};
    for (int place = 0; place < perSide; ++place) {
      ring.push_back(from.parent().newNode().setPosition(from.position() + step * place));
    }
  }
  return ring;
}

}  // namespace rozu
