/*
 * Shows a dialog from a layout file, fades it in, and runs one answer once it is over. The answer
 * starts as the cancelling one; a button or the back key goes through close, which settles the
 * answer and fades out, and finish then removes the sheet's agent and schedules the answer. A
 * change of module skips the fade and goes straight to finish.
 */
#include "game/services/sandbox/sheet.h"

#include <fmt/format.h>

#include "engine/framework/director.h"
#include "engine/framework/engine.h"
#include "engine/framework/transition.h"
#include "engine/host/host.h"
#include "engine/ui/ui.h"

namespace rozu::sandbox {
namespace {

constexpr base::Seconds kFade = 0.15;
constexpr double kClosedScale = 0.92;
constexpr kivo::Color kQuiet = kivo::Color::rgb(0xb9c7e4);

/// The layout takes the touches, so the view is there only for the keys.
constexpr kivo::Box kNowhere{-1, -1, 0, 0};

}  // namespace

// The sheet lives on a child agent of its own, so removing that child ends the sheet while the
// phone's agent remains to run the answer.
Sheet& Sheet::open(kivo::Ui& ui, const base::Agent& phone, std::string_view name, Answer onCancel) {
  const base::Agent owner = phone.child();
  return owner.make<Sheet>(ui, phone, owner, name, std::move(onCancel));
}

Sheet::Sheet(kivo::Ui& ui, base::Agent phone, base::Agent owner, std::string_view name, Answer onCancel)
    : NativeView(ui.engine().host().nativeViews(), kNowhere),
      phone_(std::move(phone)),
      owner_(std::move(owner)),
      layout_(ui.load(fmt::format("res://sandbox/{}.ccb", name), owner_)),
      answer_(std::move(onCancel)) {
  closeOn("btt_cancel", answer_);
  // Whatever answer_ holds by now is what runs: cancelling if nothing was pressed, or the chosen
  // button's answer if the sheet was already fading out.
  owner_.listen(ui.engine().director().leavingModule, [this](std::string_view, const base::Agent&) { finish(); });
  pose(0);
  fade_ = kivo::transition::timePeriod(owner_, kFade, [this](double progress) { pose(progress); });
}

void Sheet::closeOn(std::string_view selector, Answer answer) {
  layout_.on(selector, [this, answer = std::move(answer)] { close(answer); });
}

void Sheet::writeQuietly(std::string_view node, std::string_view text, std::string_view style, double width) const {
  layout_.write(node, std::string(text), style).fit(width).setColor(kQuiet);
}

// Returns true for other keys as well, so none of them gets through to the game. A held back key
// does not count as a new press.
bool Sheet::pressKey(std::string_view name, bool repeated) {
  if (name == kivo::key::kBack && !repeated) close(answer_);
  return true;
}

// Opacity is linear but the scale eases out: at openness 0.5 the factor is 0.5 * 1.5 = 0.75, so
// the background is already at 0.92 + 0.08 * 0.75 = 0.98 of its size.
void Sheet::pose(double openness) const {
  layout_.root().setAlpha(openness);
  layout_.node("layer_bg").setScale(kivo::transition::linearInter(kClosedScale, 1, openness * (2 - openness)));
}

void Sheet::close(Answer answer) {
  // The first press wins. A second one during the fade can neither replace the answer nor start
  // the fade again.
  if (std::exchange(closing_, true)) return;
  answer_ = std::move(answer);
  fade_ = kivo::transition::timePeriod(
      owner_, kFade, [this](double progress) { pose(1 - progress); }, [this] { finish(); });
}

// The answer waits a frame, so that it never runs in the middle of a screen change.
void Sheet::finish() {
  owner_.remove();
  if (answer_) phone_.setTimeout(0, answer_);
}

}  // namespace rozu::sandbox
