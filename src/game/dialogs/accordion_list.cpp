/*
 * Clips and scrolls the rows, while `moveLayer_` keeps track of which are unfolded. `settle` works
 * out the scroll range from that state, so it must run again after rows are added, folded or
 * unfolded. `startScrolling` takes the range the last `settle` left, and the thumb follows the
 * layer's position each frame.
 */
#include "game/dialogs/accordion_list.h"

#include <algorithm>

#include "engine/framework/transition.h"
#include "engine/ui/ui.h"

namespace rozu {
namespace {

/// What an open level row adds.
constexpr double kDetailsHeight = 128;
constexpr double kFootRoom = 3;

constexpr double kLeastScroll = 535;
constexpr double kFloor = -238;
constexpr double kCeiling = -550;
/// The window's top edge, under the header.
constexpr double kHeaderEdge = -560;
constexpr double kThumbTravel = 440;

}  // namespace

AccordionList::AccordionList(kivo::Ui& ui, kivo::Layout page, const ScreenMode& mode, double chapterHeight,
                             base::Seconds moveTime)
    : ui_(ui),
      page_(std::move(page)),
      chapterHeight_(chapterHeight),
      moveTime_(moveTime),
      layer_(page_.node("layer_level")),
      moveLayer_(page_.agent(),
                 {chapterHeight, kLevelHeight, kDetailsHeight, moveTime, kFloor, kCeiling, page_.node("layer_level")}) {
  // The height grows with the screen: a `heightModify` of 40 gives 640 instead of 560. Touches are
  // cut to the same box, so rows scrolled out of sight do not answer.
  const kivo::Box window{0, kHeaderEdge, ScreenMode::Width, 2 * mode.heightModify - kHeaderEdge};
  page_.node("layer_list").addClip(window);
  page_["layer_list"].touchNode().withScissor(kivo::hit::Rect{window});
  page_.agent().onFrame([this](base::Seconds, base::Seconds) { placeThumb(); });
}

void AccordionList::addChapter(const kivo::Layout& row, std::size_t levels) {
  moveLayer_.addRow(row, levels);
  chapters_.push_back(row);
}

void AccordionList::startScrolling() {
  scrollAgent_ = page_.agent().child();
  scroll_ = &ui_.scrollCatcher(
      scrollAgent_, kivo::ScrollArgs::moving(layer_, kivo::Axis::Y, kLeastScroll, maxValue_, kivo::kLongListFeel));
}

void AccordionList::stopScrolling() {
  // The catcher was made on `scrollAgent_`, so the pointer is dropped first and `settle` cannot
  // reach it afterwards.
  scroll_ = nullptr;
  scrollAgent_.remove();
}

void AccordionList::settle() {
  // Two chapters 100 tall, one open with three levels, and an open level row give -17 + 128 + 200
  // + 321 = 632.
  maxValue_ = kFirstRowY + kFootRoom + (moveLayer_.currentLevel() ? kDetailsHeight : 0);
  for (const kivo::Layout& chapter : chapters_) {
    const std::size_t id = indexOf(chapter);
    const double unfolded = moveLayer_.isOn(id) ? kLevelHeight * static_cast<double>(moveLayer_.level_num(id)) : 0;
    maxValue_ += chapterHeight_ + unfolded;
  }
  if (scroll_ != nullptr) scroll_->setMaxValue(maxValue_);
  // The layer's y is the scroll value negated. After folding to a range of 632, a layer at -700
  // moves to -632, and one at -600 stays.
  if (-layer_.y() > maxValue_) kivo::transition::moveTo(page_.agent(), layer_, moveTime_, {layer_.x(), -maxValue_});
}

void AccordionList::placeThumb() const {
  const double share = std::clamp((-layer_.y() - kLeastScroll) / (maxValue_ - kLeastScroll), 0.0, 1.0);
  // Shares of 0, 0.5 and 1 put the thumb at -220, 0 and 220.
  page_.node("img_slip").setY((share - 0.5) * kThumbTravel);
}

}  // namespace rozu
