/*
 * Keeps the host's own controls on a display apart from the game's and offers them input first.
 * `views_` is ordered from the top down, and `offer` walks it until a visible view takes the
 * input. A press is different: `grab` remembers the view it landed on, and `touch` sends the rest
 * of the gesture there.
 */
#include "engine/host/native/native_views.h"

#include <algorithm>
#include <utility>

#include "engine/host/native/confirm_dialog.h"
#include "engine/host/native/notice.h"

namespace kivo {

NativeViews::NativeViews(const Display& gameDisplay, base::Agent agent)
    : agent_(std::move(agent)),
      display_(gameDisplay.resources(), gameDisplay.viewSize()),
      stage_(display_.newStage2D()) {}

NativeViews::~NativeViews() = default;

void NativeViews::confirm(Question question, std::function<void(bool accepted)> answer) {
  const base::Agent owner = agent_.child();
  owner.make<ConfirmDialog>(*this, std::move(question), [owner, answer = std::move(answer)](bool accepted) {
    // Ends the dialog's agent before the caller hears, so an answer that opens another question
    // does not find this one still open.
    owner.remove();
    if (answer) answer(accepted);
  });
}

void NativeViews::makeText(std::string text) {
  // Ends the agent of the previous notice, so that a new one replaces it.
  std::exchange(noticeAgent_, agent_.child()).remove();
  showNotice(*this, stage_, noticeAgent_, std::move(text));
}

double NativeViews::zoom() const { return fitted(kReferenceView, display_.viewSize()).width / kReferenceView.width; }

void NativeViews::add(NativeView& view) {
  // A new view goes ahead of its equals: with a dialog at 1 and a control at 0, another control
  // lands between them and hears input before the older one.
  const auto firstNotAbove =
      std::ranges::find_if(views_, [&](const NativeView* other) { return other->node_.z() <= view.node_.z(); });
  views_.insert(firstNotAbove, &view);
}

void NativeViews::forget(NativeView& view) {
  std::erase(views_, &view);
  // Without this, the next move of the finger would reach a destroyed view.
  if (touched_ == &view) touched_ = nullptr;
}

bool NativeViews::offer(const std::function<bool(NativeView&)>& take) {
  // A view that takes the input may change the list, but then the walk is over.
  for (NativeView* view : views_) {
    if (view->node_.visible() && take(*view)) return true;
  }
  return false;
}

bool NativeViews::grab(Vec2 position) {
  return offer([&](NativeView& view) {
    touched_ = view.box().contains(position) ? &view : nullptr;
    return touched_ != nullptr;
  });
}

void NativeViews::touch(const TouchReport& report) {
  if (touched_ && touched_->node_.visible()) touched_->touch(report);
}

bool NativeViews::pressKey(std::string_view name, bool repeated) {
  return offer([&](NativeView& view) { return view.pressKey(name, repeated); });
}

void NativeViews::typeText(std::string_view text) {
  offer([&](NativeView& view) { return view.typeText(text); });
}

bool NativeViews::scroll(double notches) {
  return offer([&](NativeView& view) { return view.scroll(notches); });
}

}  // namespace kivo
