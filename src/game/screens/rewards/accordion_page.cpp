/*
 * Runs a page that slides up with a list whose rows unfold one at a time. The list node is moved
 * by touch through the scroll control, by MoveLayer when a row opens, and by settle() when the
 * list has become shorter. The stage stays locked from construction until slideIn() has finished,
 * so that no tap reaches a row before the scroll control exists. Row places come from placeOf(),
 * and the scroll range from the number of rows plus the extension of an open one.
 */
#include "game/screens/rewards/accordion_page.h"

#include <algorithm>

#include "engine/ui/ui.h"
#include "game/client/backdrop.h"
#include "game/client/client.h"
#include "game/client/edge_shift.h"
#include "game/shell/move_layers.h"
#include "game/shell/screen_mode.h"
#include "game/shell/sounds.h"

namespace rozu {
namespace {

constexpr const char* kSwoosh = "pool_ingame_swoosh";

constexpr double kTitleHeight = 72;
constexpr double kFirstRowY = -40;
constexpr double kScrollStart = 510;
constexpr double kCeiling = -550;
constexpr double kThumbTravel = 400;
/// How much of `widthModify` takes something to the side of a wide view.
constexpr double kToEdge = 1.6;
constexpr base::Seconds kFoldTime = 0.1;
constexpr base::Seconds kGapTime = 0.5;

}  // namespace

AccordionPage::AccordionPage(Client& client, base::Agent agent, const Design& design, Callback onClose)
    : client_(client),
      agent_(std::move(agent)),
      design_(design),
      onClose_(std::move(onClose)),
      frame_(client.ui.load(design.frame, agent_)),
      list_(frame_.node("layer_level")),
      slide_(frame_.player("data/action/mode_ins_leave", {{"layer", "layer_movebg"}})) {
  frame_.stage().lock();
  slide_.pose("up");
  fitScreen();
  resetAccordion();
}

void AccordionPage::fitScreen() const {
  const ScreenMode& mode = client_.screenMode;
  frame_.get("layer_screenmask").setScale(mode.stretch().x, mode.stretch().y);
  frame_.get("img_main").setScale(mode.stretch().x, 1);
  shiftToEdges(frame_, {0, mode.heightModify}, {{"layer_bg", -1}});
  shiftToEdges(frame_, {mode.widthModify, 0}, {{"bt_back", -kToEdge}, {"layer_right", kToEdge}});

  const kivo::Box rows{mode.visibleBox().x, kTitleHeight - ScreenMode::Height, mode.pixelWidth,
                       mode.pixelHeight - kTitleHeight};
  // The same box cuts both the drawing and the touches, so a row that has scrolled up under the
  // title is neither seen nor tapped there.
  frame_.node("layer_rows").addClip(rows);
  frame_.get("layer_rows").touchNode().withScissor(kivo::hit::Rect{rows});
}

// Starts again with no rows and none open. It has to run before anything calls rows(), moving() or
// hasOpenRow(), which all read through the optional.
void AccordionPage::resetAccordion() {
  moveLayer_.emplace(agent_, MoveLayerArgs{.level_height = design_.rowPitch,
                                           .level_open_height = design_.extension,
                                           .level_move_time = kFoldTime,
                                           .floor = design_.floor,
                                           .ceil = kCeiling,
                                           .layer_level = list_});
}

void AccordionPage::slideIn(Callback onArrived) {
  client_.sounds.playSound(kSwoosh);
  slide_.playAction("up", [this, onArrived = std::move(onArrived)] {
    frame_.on("btt_back", [this] { leave(); });
    installScroll();
    // The backdrop changes only while the page is fully up: here after the arrival, and in leave()
    // before the slide down.
    client_.backdrop.removeBG();
    frame_.stage().unlock();
    if (onArrived) onArrived();
  });
}

void AccordionPage::installScroll() {
  auto scroll = kivo::ScrollArgs::moving(list_, kivo::Axis::Y, kScrollStart, scrollEnd(), design_.feel);
  scroll.rtAgent = agent_;
  kivo::TouchNode& catcher = client_.ui.touchNode(agent_, frame_.stage().newNode());
  control_ = &catcher.withShape(kivo::hit::ScreenMask{}).catchScroll(std::move(scroll));

  // Rows come, go, open and close, and the accordion moves the list too.
  const kivo::Node thumb = frame_.node("img_slip");
  // Seven closed rows at a pitch of 106 end at -40 + 7 * 106 = 702, a range of 192 above 510. At
  // scrolled() 606 the thumb is halfway, 200 below its top. A range of zero hides the thumb and
  // skips the division.
  agent_.onFrame([this, thumb, top = thumb.y()](base::Seconds, base::Seconds) {
    control_->setMaxValue(scrollEnd());
    const double range = scrollEnd() - kScrollStart;
    thumb.parent().setVisible(range > 0);
    if (range > 0) thumb.setY(top + kThumbTravel * std::clamp((scrolled() - kScrollStart) / range, 0.0, 1.0));
  });
}

kivo::Layout AccordionPage::addRow(Callback onOpen) {
  kivo::Layout row = client_.ui.load(design_.row, list_, agent_);
  const ScreenMode& mode = client_.screenMode;
  for (const char* face : {"bt_on", "bt_off"}) row.get(face).setScale(mode.stretch().x, 1);
  shiftToEdges(row, {mode.widthModify, 0},
               {{"layer_public", -kToEdge},
                {"layer_marks", kToEdge},
                {"layer_detail", -kToEdge},
                {"layer_receive", kToEdge},
                {"img_arrow_on", kToEdge},
                {"img_arrow_off", kToEdge}});
  // The size is still this row's own index, because MoveLayer gets the row only further down. An
  // open row has already pushed the end of the list down by its extension.
  row.node(kRowBody).setY(placeOf(rows().size()) + (hasOpenRow() ? design_.extension : 0));
  row.on("bt_on", [this, row, onOpen = std::move(onOpen)] { open(row, onOpen); });
  row.on("bt_off", [this] { closeRow(); });
  moveLayer_->addRow(row);
  return row;
}

void AccordionPage::open(const kivo::Layout& row, const Callback& onOpen) {
  if (moving()) return;
  control_->stopFling();
  onOpen();
  // The index is looked up at the tap, since removeOpenRow() renumbers the rows below the gap.
  // `onOpen` has run by now, so the row's content is set before it unfolds.
  moveLayer_->updateLevel(moveLayer_->indexOf(row).value());
}

void AccordionPage::closeRow() {
  if (!moving()) moveLayer_->updateLevel([this] { settle(kFoldTime); });
}

void AccordionPage::removeOpenRow() {
  // A copy, because rows() refers into the MoveLayer that resetAccordion() replaces. A row must be
  // open, or value() throws.
  std::vector<kivo::Layout> kept = rows();
  const auto leaving = kept.begin() + static_cast<std::ptrdiff_t>(moveLayer_->currentLevel().value());
  leaving->remove();
  kept.erase(leaving);

  resetAccordion();
  for (const kivo::Layout& row : kept) {
    const kivo::Node body = row.node(kRowBody);
    // With a pitch of 108 and an extension of 124, the row below an open second row stands at 300.
    // It becomes index 1, whose place is 68, and so moves by -232. Rows above the gap move by 0.
    moveDown(agent_, body, kGapTime, placeOf(moveLayer_->addRow(row)) - body.y());
  }
  settle(kGapTime);
  frame_.stage().lock();
  agent_.setTimeout(kGapTime, [this] { frame_.stage().unlock(); });
}

double AccordionPage::placeOf(std::size_t index) const {
  return kFirstRowY + design_.rowPitch * static_cast<double>(index);
}

double AccordionPage::scrollEnd() const {
  // A short list still ends at kScrollStart, which leaves nothing to scroll: five rows at a pitch
  // of 106 end at 490, and the result is 510.
  return std::max(kScrollStart, placeOf(rows().size()) + (hasOpenRow() ? design_.extension : 0));
}

/// Draws a list that has become shorter back into its range.
void AccordionPage::settle(base::Seconds time) const {
  if (scrolled() > scrollEnd()) moveDown(agent_, list_, time, scrolled() - scrollEnd());
}

void AccordionPage::leave() const {
  client_.sounds.playSound(kSwoosh);
  client_.backdrop.addBG();
  frame_.stage().lock();
  slide_.playAction("down", [this] {
    agent_.remove();
    onClose_();
  });
}

}  // namespace rozu
