/*
 * Lays rows out in a grid on a content node inside a clipped window, and lets a touch catcher move
 * that node. The content's y is the one record of the offset: drags, flings and `scrollTo` all
 * write it through `setOffset`, which also moves the thumb and raises `evScroll`. Each change of
 * the rows or the extra height ends in `fitRange`, which gives the scroll its new maximum.
 */
#include "engine/ui/scroll/scroll_list.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/ui.h"

namespace kivo {

ScrollList::ScrollList(Ui& ui, const base::Agent& agent, const Node& father, const ScrollListArgs& args)
    : ui_(ui), agent_(agent.child()), args_(args), window_(father.newNode()), content_(window_.newNode()) {
  const Box inside{0, 0, args.window.width, args.window.height};
  window_.setPosition(args.window.origin()).addClip(inside);
  agent_.onDestroy([window = window_] { window.remove(); });

  // The catcher is registered after the rows' father, so a tap during a fling reaches it before any row.
  ui.touchNode(agent, window_).withScissor(hit::Rect{inside});
  ui.touchNode(agent_, content_);
  const Node grip = (args.dragAnywhere ? father : window_).newNode();
  // With `dragAnywhere` the grip hangs from the father, so removing the window would not take it
  // along.
  agent_.onDestroy([grip] { grip.remove(); });
  TouchNode& catcher = ui.touchNode(agent_, grip);
  args.dragAnywhere ? catcher.withShape(hit::ScreenMask{}) : catcher.withShape(hit::Rect{inside});
  Scroll& scroll = catcher.catchScroll({.axis = Axis::Y,
                                        .getPosition = [this] { return offset(); },
                                        .setPosition = [this](double value) { setOffset(value); },
                                        .maxValue = 0,
                                        .feel = args.feel});
  // This pointer counts as an owner of the catcher but points at its scroll.
  scroll_ = {catcher.shared_from_this(), &scroll};
}

Layout ScrollList::addRow(std::string_view layout) {
  // An agent for each row, so that a list that is filled over and over does not keep them all.
  const base::Agent owner = agent_.child();
  Layout row = ui_.load(layout, content_, owner);
  row.agent().onDestroy([owner] { owner.remove(); });
  // Must come before the `push_back`, while the size is still the new row's index.
  row.root().setPosition(placeOf(rows_.size()));
  rows_.push_back(row);
  fitRange();
  return row;
}

void ScrollList::removeRow(const Layout& row) {
  // `row` may refer to an element of `rows_`, which the erase overwrites or destroys, hence the
  // copy. A layout that is not in the list changes nothing.
  const Layout leaving = row;
  if (std::erase(rows_, leaving) == 0) return;
  leaving.remove();
  for (std::size_t index = 0; index < rows_.size(); ++index) rows_[index].root().setPosition(placeOf(index));
  fitRange();
}

void ScrollList::clear() {
  // `rows_` is already empty when the first row is removed, so a handler that calls back into the
  // list finds no leaving rows.
  for (const Layout& row : std::exchange(rows_, {})) row.remove();
  fitRange();
}

void ScrollList::setExtraHeight(double height) {
  extraHeight_ = height;
  fitRange();
}

Vec2 ScrollList::placeOf(std::size_t index) const {
  const auto cell = std::div(static_cast<int>(index), args_.columns);
  return args_.firstRow + Vec2{cell.rem * args_.columnWidth, cell.quot * args_.rowHeight};
}

void ScrollList::fitRange() {
  // A line that is partly filled counts whole: 7 rows in 3 columns make 3 lines, at a height of 96
  // that is 288, and a window of 200 leaves a range of 88.
  const double lines = std::ceil(static_cast<double>(rows_.size()) / args_.columns);
  const double range = std::max(0.0, lines * args_.rowHeight + extraHeight_ - args_.window.height);
  // Compared before `setMaxValue`, since `maxOffset` reads the value set there.
  const bool shrank = range < maxOffset();
  scroll_->setMaxValue(range);
  // If the range has not shrunk, an offset beyond it is a stretched list, which is left to spring
  // back.
  if (shrank && offset() > range) scrollTo(range);
  placeThumb();
}

void ScrollList::scrollTo(double offset) {
  // A running fling would overwrite the new offset on its next frame.
  scroll_->stopFling();
  setOffset(std::clamp(offset, 0.0, maxOffset()));
}

void ScrollList::setOffset(double offset) {
  content_.setY(-offset);
  placeThumb();
  evScroll(offset);
}

void ScrollList::setThumb(const Node& thumb, double top, double bottom) {
  thumb_ = thumb;
  thumbTop_ = top;
  thumbBottom_ = bottom;
  placeThumb();
}

void ScrollList::placeThumb() const {
  const bool scrolls = maxOffset() > 0;
  thumb_.setVisible(scrolls);
  // The clamp keeps the thumb at its end while the list is stretched.
  if (scrolls) thumb_.setY(std::lerp(thumbTop_, thumbBottom_, std::clamp(offset() / maxOffset(), 0.0, 1.0)));
}

}  // namespace kivo
