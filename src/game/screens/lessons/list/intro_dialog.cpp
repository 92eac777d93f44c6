/*
 * Runs a pop-up of `kPages` pages in which one page layer is visible at a time. The buttons are
 * wired when the opening moves end, so they have no handlers while the pop-up is still arriving.
 * Closing locks the stage and runs the same moves with `anti` set.
 */
#include "game/screens/lessons/list/intro_dialog.h"

#include <fmt/format.h>

#include "engine/ui/ui.h"
#include "game/client/client.h"
#include "game/shell/tweens.h"

namespace rozu {
namespace {

constexpr int kPages = 3;

std::vector<NodeMove> popUp(const kivo::Layout& layout) {
  return getMoveEffect(layout.node("layer_bg"), layout.node("black_bg"));
}

}  // namespace

LessonIntroDialog::LessonIntroDialog(Client& client, base::Agent agent, routes::LessonIntro route)
    : agent_(std::move(agent)), route_(std::move(route)), layout_(client.ui.load("mode_school_dialog", agent_)) {
  turnTo(1);
  transition_moves(agent_, popUp(layout_), {.time = kMoveEffectTime}, [this] {
    // On page 3 the test fails, so the next button closes the dialog instead of asking for a
    // fourth page.
    layout_.on("bt_next", [this] { page_ < kPages ? turnTo(page_ + 1) : close(); });
    layout_.on("bt_skip", [this] { close(); });
  });
}

void LessonIntroDialog::turnTo(int page) {
  page_ = page;
  for (int other = 1; other <= kPages; ++other)
    layout_.show(fmt::format("layer_school_dialog{}", other), other == page);
}

void LessonIntroDialog::close() {
  layout_.stage().lock();
  transition_moves(agent_, popUp(layout_), {.time = kMoveEffectTime, .anti = true}, [this] {
    agent_.remove();
    if (route_.onClose) route_.onClose();
  });
}

}  // namespace rozu
