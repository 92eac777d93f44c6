#pragma once

#include <optional>
#include <vector>

#include "base/agent.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/scroll/scroll.h"
#include "game/dialogs/move_layer.h"
#include "game/shell/screen_mode.h"

namespace kivo {
class Ui;
}

namespace rozu {

/// The scrolling accordion of chapters and their levels that the lesson list and the staged challenge's list share.
/// `page` holds `layer_list`, the window, `layer_level`, the rows' container, and `img_slip`, the scroll thumb. The
/// list hangs from the stage's bottom edge, and the scroll value is how far above that edge it starts.
class AccordionList {
 public:
  /// A chapter row is `chapterHeight` tall and the rows unfold in `moveTime`.
  AccordionList(kivo::Ui& ui, kivo::Layout page, const ScreenMode& mode, double chapterHeight, base::Seconds moveTime);
  AccordionList(const AccordionList&) = delete;
  AccordionList& operator=(const AccordionList&) = delete;

  /// Where the first chapter row stands.
  static constexpr double kFirstRowY = -20;
  static constexpr double kLevelHeight = 107;

  /// Appends a chapter row, with the `levels` rows after it that are its own.
  void addChapter(const kivo::Layout& row, std::size_t levels = 0);
  void addLevel(const kivo::Layout& row) { moveLayer_.addRow(row); }

  [[nodiscard]] MoveLayer& moveLayer() { return moveLayer_; }
  [[nodiscard]] const MoveLayer& moveLayer() const { return moveLayer_; }
  [[nodiscard]] std::size_t indexOf(const kivo::Layout& row) const { return moveLayer_.indexOf(row).value(); }
  [[nodiscard]] kivo::Node container() const { return layer_; }

  /// Lets the player drag it.
  void startScrolling();
  void stopScrolling();
  /// Fits the scroll range to the rows on show, and scrolls back within it.
  void settle();

 private:
  void placeThumb() const;

  kivo::Ui& ui_;
  kivo::Layout page_;
  double chapterHeight_;
  base::Seconds moveTime_;
  kivo::Node layer_;
  MoveLayer moveLayer_;
  std::vector<kivo::Layout> chapters_;
  kivo::Scroll* scroll_ = nullptr;
  base::ScopedAgent scrollAgent_;
  double maxValue_ = 0;
};

}  // namespace rozu
