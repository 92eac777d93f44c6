/*
 * Leads a newcomer round the match screen with tip bubbles. `onGroup` shows the bubble that names
 * the group to pot, and `shown_` remembers it. While `shown_` is empty `onTurn` does nothing, so
 * that bubble opens the tour, and an unguided match, which never gets it, stays silent. Later
 * turns show the first bubble of `kTour` that is not yet in `shown_`, until none is left.
 */
#include "game/screens/clubs/match/first_game_bubbles.h"

#include <algorithm>
#include <array>
#include <span>

#include <fmt/format.h>

#include "engine/ui/ui.h"
#include "game/client/client.h"
#include "game/shell/screen_mode.h"
#include "protocol/match_record.h"

namespace rozu {
namespace {

struct Bubble {
  std::string_view text;
  std::string_view frame;
};

/// By id, from 1.
constexpr std::array<Bubble, 9> kBubbles{{
    {"Pot all striped balls to win", "layer_bigframe"},
    {"Tap to open menu", "layer_smallframe"},
    {"Clock is ticking", "layer_smallframe"},
    {"Tap to talk", "layer_smallframe"},
    {"Number of chips", "layer_bigframe"},
    {"Player information", "layer_bigframe"},
    {"Tap to use skill", "layer_smallframe"},
    {"Tap to stoppered", "layer_bigframe2"},
    {"Pot all solid balls to win", "layer_bigframe"},
}};
constexpr int kStripesBubble = 1;
constexpr int kSolidsBubble = 9;

/// The first two are about the shooter's buttons.
constexpr std::array kTour{7, 8, 2, 3, 4, 5, 6};
constexpr std::size_t kShootersBubbles = 2;
constexpr double kEdgeMargin = 8;

}  // namespace

void FirstGameBubbles::onGroup(int group) {
  if (shown_.empty() && guided_) show(group == protocol::kSolids ? kSolidsBubble : kStripesBubble);
}

void FirstGameBubbles::onTurn(int player) {
  // The turn that comes with the groups has its bubble already.
  if (shown_.empty() || ++turnsSinceGroup_ == 1) return;
  // The opponent's turn skips ids 7 and 8 and looks from 2 on. The skipped ones stay out of
  // `shown_`, so they are still due when the player's own turn comes.
  const auto tour = std::span(kTour).subspan(player == protocol::kThisPlayer ? 0 : kShootersBubbles);
  const auto next = std::ranges::find_if(tour, [this](int id) { return !shown_.contains(id); });
  if (next != tour.end()) show(*next);
}

void FirstGameBubbles::show(int id) {
  shown_.insert(id);
  const Bubble& bubble = kBubbles.at(static_cast<std::size_t>(id - 1));
  const kivo::Node layer = layout_.node(fmt::format("layer_ingametip{}", id)).show();
  const kivo::Layout page = client_.ui.load("class_ingamenewtip", layer, agent_);
  page.show(bubble.frame);
  page.write("txt_tip", bubble.text, "mid20black");

  // The tail stays under its subject while the body keeps within the view.
  const kivo::Box view = client_.screenMode.visibleBox().inset(kEdgeMargin);
  const double half = page[bubble.frame].settings().size.width / 2;
  // The body is placed relative to `layer`, hence the subtraction. With the view starting at 8, a
  // half width of 100 and the layer at x 50, the centre is clamped to 108 and the body set to 58.
  // The view must be at least as wide as the bubble, or the bounds of `std::clamp` cross.
  page.node("layer_body").setX(std::clamp(layer.x(), view.x + half, view.right() - half) - layer.x());

  page.play("data/action/ingamenewtip", "mode_1", [layer, page] {
    layer.hide();
    page.remove();
  });
}

}  // namespace rozu
