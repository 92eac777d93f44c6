/*
 * Builds the cells round the board, turns them face up once their prizes are known, and plays the
 * highlight's effects on them. Each place holds a fixed back and a content node that is squeezed
 * for the turn, with background, highlight and prize inside it. The effects are chains of timed
 * changes on the layout's agent, each started by the end of the one before. The prize list kept by
 * the reveal also tells the screen how many cells are in play.
 */
#include "game/screens/rewards/spin/prize_ring.h"

#include <fmt/core.h>

#include "engine/framework/engine.h"
#include "engine/framework/particles/particle_emitter.h"
#include "engine/framework/sheets/animation.h"
#include "engine/framework/text/free_text.h"
#include "engine/framework/transition.h"
#include "game/client/client.h"
#include "game/screens/rewards/spin/board_art.h"
#include "game/shell/sounds.h"

namespace rozu {
namespace {

using kivo::Node;
using kivo::transition::change;

constexpr int kCellsPerSide = 5;
constexpr base::Seconds kHalfTurn = 0.15;
constexpr base::Seconds kCountFade = 0.5;
constexpr int kFlickers = 5;
constexpr base::Seconds kHalfFlicker = 0.15;
constexpr base::Seconds kSparksTime = 1.2;

kivo::ParticleDefinition sparks() {
  constexpr int kGlOne = 1;
  kivo::ParticleDefinition definition;
  definition.emissionRate = 70;
  definition.lifespan = {0.9, 0.3};
  definition.sourcePositionVariance = {40, 30};
  definition.angle = {90, 180};
  definition.speed = {260, 120};
  definition.gravity = {0, -380};
  definition.startSize = {34, 14};
  definition.finishSize = {8, 4};
  definition.rotationEnd = {0, 360};
  definition.finishColor = kivo::kWhite;
  // One for both factors adds the spark's colour to what lies beneath, so overlapping sparks grow
  // brighter.
  definition.blendFuncSource = kGlOne;
  definition.blendFuncDestination = kGlOne;
  definition.textureFileName = "res://ani/ui/punchboard_spark.png";
  return definition;
}

}  // namespace

Node newCountText(kivo::Engine& engine, const Node& cell, int count) {
  constexpr int kLeastPlainCount = 30;
  // 29 is written "X29" and 30 is written "30".
  constexpr double kDrop = 30;
  const Node text = count >= kLeastPlainCount ? engine.newFreeText(cell, std::to_string(count), "mid")
                                              : engine.newFreeText(cell, fmt::format("X{}", count), "left");
  return text.move({0, kDrop});
}

PrizeRing::PrizeRing(Client& client, const kivo::Layout& layout) : client_(client), agent_(layout.agent()) {
  for (const Node& place : newRing(layout, "pos_punchboard_icon", kCellsPerSide)) {
    newBoardSprite(client.engine, place, "iconbg");
    const Node content = place.newNode();
    // The initializers run in this order, so the background becomes the first child and stays
    // beneath the highlight and the prize. It is empty until the cell is turned.
    rectList_.push_back({.content = content,
                         .background = content.newNode(),
                         .highlight = newBoardSprite(client.engine, content, "select").hide(),
                         .prize = newBoardSprite(client.engine, content, "turn")});
  }
}

void PrizeRing::reveal(std::vector<protocol::SpinCell> prizes, const std::vector<std::string>& backgrounds,
                       Callback onShown) {
  priceList_ = std::move(prizes);
  // Cut to the shortest of the three, so that one index fits them all: 20 cells with 18
  // backgrounds leave 18 prizes.
  priceList_.resize(std::min({priceList_.size(), rectList_.size(), backgrounds.size()}));
  for (std::size_t index = 0; index < priceList_.size(); ++index) {
    // The cells all turn at the same time and take equally long, so the last one alone carries the
    // callback and it runs once.
    turnOver(index, backgrounds[index] + ".png", index + 1 == priceList_.size() ? onShown : Callback());
  }
}

void PrizeRing::turnOver(std::size_t index, const std::string& background, Callback onShown) const {
  // The callbacks below keep this reference until the turn is over. The list is filled in the
  // constructor and must not grow or shrink after that, or the reference would dangle.
  const Cell& cell = rectList_[index];
  const protocol::SpinCell prize = priceList_[index];
  const auto showCount = [this, &cell, prize, onShown = std::move(onShown)] {
    const Node count = newCountText(client_.engine, cell.content, prize.iconnum).setAlpha(0);
    change(agent_, count, kCountFade, &Node::setAlpha, 0.5, 1, onShown);
  };
  // The faces are swapped while the content has no width, so the change is not seen. Two half
  // turns of 0.15 seconds and the count's fade of 0.5 make 0.8 seconds until `onShown`.
  change(agent_, cell.content, kHalfTurn, &Node::setScaleX, 1, 0, [this, &cell, prize, background, showCount] {
    kivo::newImageRectWithAni(cell.background, client_.engine.animation(kSpinSheet), background);
    cell.prize.remove();
    newBoardSprite(client_.engine, cell.content, std::to_string(prize.icon));
    change(agent_, cell.content, kHalfTurn, &Node::setScaleX, 0, 1, showCount);
  });
}

void PrizeRing::light(std::size_t cell, base::Seconds hold, base::Seconds fade) const {
  const Node highlight = rectList_[cell].highlight.show();
  // Its halo must fall on its neighbours.
  rectList_[cell].content.parent().bringToFront();
  client_.sounds.playSound("punchboard_skip", 0.2);
  // At full speed a cell holds for 0.025 seconds and fades for 0.075, so about four cells glow at
  // once as a tail. A lap of 20 cells takes 0.5 seconds, so the fade is over before the same cell
  // is lit again.
  agent_.setTimeout(hold, [this, highlight, fade] {
    // The alpha goes back to 1 once the highlight is hidden, because the next step only shows it.
    change(agent_, highlight, fade, &Node::setAlpha, 1, 0, [highlight] { highlight.hide().setAlpha(1); });
  });
}

void PrizeRing::celebrate(std::size_t cell, Callback onOver) const {
  const Node place = rectList_[cell].content.parent().bringToFront();
  const kivo::ParticleEmitter emitter(client_.engine, place, agent_, sparks(), {.attached = true});
  agent_.setTimeout(kSparksTime, [emitter] { emitter.removeEmit(); });

  const Node highlight = rectList_[cell].highlight;
  // Five flickers of 0.3 seconds take a little over 1.5 seconds, so the sparks stop being emitted
  // before `onOver` runs.
  flicker(highlight, kFlickers, [highlight, onOver = std::move(onOver)] {
    onOver();
    highlight.hide();
  });
}

void PrizeRing::flicker(const Node& highlight, int times, const Callback& onOver) const {
  if (times == 0) return onOver();
  client_.sounds.playSound("punchboard_get", 0.7);
  // The captures copy the node and `onOver`. The reference that came in may be gone by the time
  // the next pass runs.
  const auto again = [=, this] { agent_.setTimeout(0, [=, this] { flicker(highlight, times - 1, onOver); }); };
  change(agent_, highlight.show(), kHalfFlicker, &Node::setAlpha, 1, 0.5,
         [=, this] { change(agent_, highlight, kHalfFlicker, &Node::setAlpha, 0.5, 1, again); });
}

}  // namespace rozu
