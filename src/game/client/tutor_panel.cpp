/*
 * Plays the tutor's entrance and exit, slides nodes in, and turns an explainer's pages on top of
 * that. `TutorPages` shows one page layer at a time and sets its two buttons from the page number;
 * they do nothing until `bind` is called. It holds the panel by reference, so the panel must
 * outlive it.
 */
#include "game/client/tutor_panel.h"

#include "engine/framework/transition.h"
#include "engine/ui/ui.h"

namespace rozu {
namespace {

constexpr double kSlideFrom = 500;
constexpr base::Seconds kSlideTime = 0.4;
constexpr base::Seconds kFadeTime = 0.5;
constexpr base::Seconds kFirstPageDelay = 0.5;
constexpr double kDisabledCaptionAlpha = 0.4;

/// A page button that cannot turn the page fades its caption too, so that its grey face does not read as a live one.
void enablePageButton(const kivo::Layout& layout, const std::string& name, bool enabled) {
  auto& button = layout.get<kivo::Button>(name);
  button.setEnabled(enabled);
  if (button.caption().alive()) button.caption().setAlpha(enabled ? 1 : kDisabledCaptionAlpha);
}

}  // namespace

TutorPanel::TutorPanel(kivo::Ui& ui, base::Agent agent, Backing backing)
    : agent_(std::move(agent)),
      layout_(ui.load("dlg_newbie", agent_)),
      motion_(layout_.player("data/action/dlg_newbie")) {
  layout_.show("layer_bg");
  layout_.hide("btf_midbt28blue_begin__SKIP");
  // Gift shows pink and white, None white alone, and Explainer blue with the short speech and no
  // white.
  layout_.show("S9_bg_pink", backing == Backing::Gift);
  layout_.show("S9_bg_blue", backing == Backing::Explainer);
  layout_.show("img_short_speech", backing == Backing::Explainer);
  layout_.show("S9_bg_white", backing != Backing::Explainer);
}

void TutorPanel::enter(Callback onOpen) const { motion_.playAction("mode_1", std::move(onOpen)); }

void TutorPanel::slideIn(std::string_view name, base::Seconds delay) const {
  const kivo::Node node = layout_.node(name).setAlpha(0);
  // The widget's own place, because an earlier slide may still be moving the node.
  const double home = layout_.get(name).getPosition().x;
  // Captures copies of the agent and the node, not the panel. The move ends a tenth of a second
  // before the fade.
  agent_.setTimeout(delay, [agent = agent_, node, home] {
    kivo::transition::change(agent, node, kSlideTime, &kivo::Node::setX, home + kSlideFrom, home);
    kivo::transition::change(agent, node, kFadeTime, &kivo::Node::setAlpha, 0, 1);
  });
}

void TutorPanel::close(Callback then) const {
  layout_.stage().lock();
  // The layout goes when the exit has played. The agent, which the action was loaded with, is
  // removed from a later timer instead of inside that action's own callback, and `then` comes
  // last.
  motion_.playAction("mode_2", [this, then = std::move(then)] {
    layout_.remove();
    agent_.setTimeout(0, [this, then] {
      agent_.remove();
      then();
    });
  });
}

// The button names are built from `topic_`, which is declared before them, because the parameter
// has been moved from by then.
TutorPages::TutorPages(const TutorPanel& panel, std::string topic, int count, base::Seconds turnDelay)
    : panel_(panel),
      topic_(std::move(topic)),
      next_("btf_midbt28green_" + topic_ + "__NEXT"),
      last_("btf_midbt28blue_" + topic_ + "__LAST"),
      count_(count),
      turnDelay_(turnDelay) {
  turnTo(1);
  panel_.slideIn(pageName(1), kFirstPageDelay);
}

void TutorPages::bind(std::function<void()> onEnd) {
  panel_.layout().on(last_, [this] { turnTo(page_ - 1); });
  panel_.layout().on(next_, [this, onEnd = std::move(onEnd)] {
    turnTo(page_ + 1);
    // With three pages, NEXT on page 3 sets `page_` to 4: no layer matches, so the last page
    // disappears and `onEnd` runs without a slide.
    if (page_ > count_) {
      onEnd();
    } else {
      panel_.slideIn(pageName(page_), turnDelay_);
    }
  });
}

void TutorPages::turnTo(int page) {
  const kivo::Layout& layout = panel_.layout();
  page_ = page;
  for (int each = 1; each <= count_; ++each) layout.show(pageName(each), each == page);
  enablePageButton(layout, last_, page > 1);
  // NEXT stays live on the last page, since there it ends the explainer. LAST is dead on page 1,
  // which keeps `page_` from falling below 1.
  enablePageButton(layout, next_, page <= count_);
}

std::string TutorPages::pageName(int page) const { return "layer_" + topic_ + "_dialog" + std::to_string(page); }

}  // namespace rozu
