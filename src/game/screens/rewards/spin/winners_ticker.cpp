/*
 * Makes one text node per winner and sends them up through a clipped window in an endless round.
 * One timeout at a time is pending, and it starts the next line whether or not the earlier ones
 * have arrived.
 */
#include "game/screens/rewards/spin/winners_ticker.h"

#include "engine/framework/engine.h"
#include "engine/framework/transition.h"

namespace rozu {
namespace {

constexpr kivo::Vec2 kStart{10, 100};
constexpr kivo::Vec2 kEnd{10, -100};
constexpr double kIndent = 30;
constexpr base::Seconds kRiseTime = 4;
constexpr base::Seconds kLineGap = 0.4;
constexpr base::Seconds kPassGap = 2;

}  // namespace

WinnersTicker::WinnersTicker(kivo::Engine& engine, const kivo::Layout& layout)
    : engine_(engine), agent_(layout.agent()), window_(layout.node("pos_punchboard_list")) {
  const kivo::Size size = layout["layer_cut"].settings().size;
  window_.addClip({0, 0, size.width, size.height});
}

void WinnersTicker::start(const std::vector<kivo::StyledText>& texts) {
  for (const kivo::StyledText& text : texts) {
    lines_.push_back({.node = window_.newNode().setPosition(kStart), .rising = {}});
    engine_.newFreeText(lines_.back().node, text, "left14white").move({kIndent, 0});
  }
  // An empty list must not reach `send`, which indexes the lines and divides by their number. A
  // second start would set a second round going.
  if (!lines_.empty()) send(0);
}

void WinnersTicker::send(std::size_t index) {
  Line& line = lines_[index];
  // Kept per line because a short list comes round early: three lines start again after 3.2
  // seconds, within the 4 seconds of the first rise.
  line.rising = kivo::transition::move(agent_, line.node, kRiseTime, kStart, kEnd);
  const std::size_t next = (index + 1) % lines_.size();
  agent_.setTimeout(next == 0 ? kLineGap + kPassGap : kLineGap, [this, next] { send(next); });
}

}  // namespace rozu
