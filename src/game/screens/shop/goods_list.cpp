/*
 * Scrolls a container of rows behind a clip and lets one row at a time open. Every frame the
 * scroll position decides which rows are visible, and missing rows are built in order up to the
 * last one needed. `open` drives the accordion and adjusts the scroll limit, because an open row
 * makes the list longer. Updates of the player's record refresh the rows built so far; later ones
 * read the record when built.
 */
#include "game/screens/shop/goods_list.h"

#include <algorithm>

#include "engine/ui/scroll/scroll.h"
#include "engine/ui/ui.h"
#include "game/client/client.h"
#include "game/net/network.h"
#include "game/screens/shop/shop_window.h"
#include "game/shell/move_layers.h"
#include "game/shell/screen_mode.h"

namespace rozu {
namespace {

constexpr double kRowHeight = 109;
/// The list shows between the header and the tabs.
constexpr double kTop = 60;
constexpr double kBottom = 524;
/// A row that opens is brought up at least this far.
constexpr double kLowestOpenRow = 260;

constexpr std::size_t kRowsShown = 8;
// Positions are divided by the closed row height, but an open row pushes those below it down by
// more than that, 130 against 109 for cues. The index can thus run over one row too far, which two
// spare rows absorb.
constexpr double kRowsShownAbove = 2;

constexpr kivo::ScrollFeel kFeel{
    .friction = 1000, .pinGravity = 1900, .pinFriction = 100, .pinBack = 100, .maxVelocity = 700};

/// What a tall view adds to the list.
double extraHeight(const ShopWindow& window) { return 2 * window.client().screenMode.heightModify; }

}  // namespace

GoodsList::GoodsList(const ShopWindow& window, Checkout& checkout, const GoodsListShape& shape,
                     const std::vector<protocol::Goods>& goods, const std::vector<ShopItem>& texts)
    : window_(window),
      checkout_(checkout),
      shape_(shape),
      goods_(goods),
      texts_(texts),
      layer_(window.layout().node(shape.layer)),
      container_(layer_.newNode()),
      accordion_(window.agent(), {.level_height = kRowHeight,
                                  .level_open_height = shape.openHeight,
                                  .level_move_time = shape.moveTime,
                                  .floor = kLowestOpenRow + extraHeight(window),
                                  .ceil = kTop,
                                  .layer_level = container_}) {
  catchScrolling();
  showNearbyRows();
  // The accordion moves the container too, and tells nobody.
  window.agent().onFrame([this](base::Seconds, base::Seconds) { showNearbyRows(); });
  window.agent().listen(window.client().network.updateInfoEvent, [this] {
    for (const GoodsRow& row : rows_) row.refresh();
  });
}

void GoodsList::catchScrolling() {
  kivo::Ui& ui = window_.client().ui;
  const base::Agent& agent = window_.agent();
  const kivo::Box view = window_.client().screenMode.visibleBox();
  const kivo::Box shown{view.x, kTop, view.width, kBottom - kTop + extraHeight(window_)};
  layer_.addClip(shown);
  ui.touchNode(agent, layer_).withScissor(kivo::hit::Rect{shown});

  // The catcher is registered after the rows' father, so a tap during a fling stops it instead of opening a row.
  ui.touchNode(agent, container_);
  scroll_ =
      &ui.touchNode(agent, layer_.newNode())
           .withShape(kivo::hit::Rect{shown})
           .catchScroll(kivo::ScrollArgs::moving(container_, kivo::Axis::Y, shape_.minValue, maxPosition(), kFeel));
}

// Twenty closed cue rows with no extra height give 20 * 109 - 450 = 1730, and 1860 with one open.
// Four give -14, so the result is raised to `minValue`, 2, and the range never turns negative.
double GoodsList::maxPosition() const {
  const double height = static_cast<double>(goods_.size()) * shape_.rangePerRow + (openRow_ ? shape_.openHeight : 0);
  return std::max(shape_.minValue, height - shape_.rangeMargin - extraHeight(window_));
}

void GoodsList::showNearbyRows() {
  // At position 545 this gives 545 / 109 - 2 = 3, so rows 3 to 10 show. The clamp to zero must
  // come before the cast, as a negative double can't be converted to an unsigned type.
  const auto first = static_cast<std::size_t>(std::max(0.0, position() / kRowHeight - kRowsShownAbove));
  const std::size_t end = std::min(first + kRowsShown, goods_.size());
  while (rows_.size() < end) buildNextRow();
  for (std::size_t row = 0; row < rows_.size(); ++row) rows_[row].layout().root().setVisible(row >= first && row < end);
}

// Rows are appended in catalogue order, so an index means the same row in `rows_`, `goods_` and
// the accordion. `texts_` needs an entry for each of the goods, or `at` throws.
void GoodsList::buildNextRow() {
  const std::size_t index = rows_.size();
  const kivo::Layout row = rows_.emplace_back(window_, checkout_, container_, goods_[index], texts_.at(index)).layout();
  // Any open row was built earlier and so lies above this one, which must start lower by the open
  // height. With a cue open, row 10 starts at 60 + 1090 + 130 = 1280.
  row.node(kRowBody).setY(kTop + static_cast<double>(index) * kRowHeight + (openRow_ ? shape_.openHeight : 0));
  // The handler keeps the index, not a reference to the row, because `rows_` may move its elements
  // as it grows.
  row.on("bt_on", [this, index] { open(index); });
  row.on("bt_off", [this] { open(std::nullopt); });
  accordion_.addRow(row);
}

void GoodsList::open(std::optional<std::size_t> row) {
  // A tap during a move is dropped before `openRow_` changes, so the scroll limit and the
  // accordion keep agreeing.
  if (accordion_.moving()) return;
  openRow_ = row;
  scroll_->setMaxValue(maxPosition());
  if (row) {
    rows_[*row].prepareOpenLook();
    accordion_.updateLevel(*row);
    return;
  }
  accordion_.updateLevel();
  // Closing shortens the range, so the view may be left past its end. At position 1800 with a new
  // limit of 1730, the container comes down by 70 in the time the row takes to close.
  const double overshoot = position() - maxPosition();
  if (overshoot > 0) moveDown(window_.agent(), container_, shape_.moveTime, overshoot);
}

}  // namespace rozu
