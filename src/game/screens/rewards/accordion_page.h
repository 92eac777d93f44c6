#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "engine/ui/layout/layout.h"
#include "engine/ui/scroll/scroll_args.h"
#include "game/dialogs/move_layer.h"

namespace kivo {
class Scroll;
}

namespace rozu {

struct Client;

/// A page that slides up over the screen with a scrolling list of rows, of which one at a time is open.
/// Heights are measured from the bottom edge of the view, so they are negative.
class AccordionPage {
 public:
  using Callback = std::function<void()>;

  struct Design {
    std::string_view frame;
    std::string_view row;
    double rowPitch = 0;
    /// What an open row adds to that.
    double extension = 0;
    /// The lowest place at which a row opens without the list moving up.
    double floor = 0;
    kivo::ScrollFeel feel;
  };

  /// Removes `agent` when the back button has slid the page out, and then calls `onClose`.
  AccordionPage(Client& client, base::Agent agent, const Design& design, Callback onClose);

  /// The page takes touches from the moment it has arrived.
  void slideIn(Callback onArrived = {});

  /// Appends a closed row. `onOpen` runs whenever a tap is about to open it. Not while `moving()`.
  kivo::Layout addRow(Callback onOpen);
  /// The rows below close the gap.
  void removeOpenRow();

  [[nodiscard]] const kivo::Layout& frame() const { return frame_; }
  [[nodiscard]] const std::vector<kivo::Layout>& rows() const { return moveLayer_->levels(); }
  [[nodiscard]] bool moving() const { return moveLayer_->moving(); }
  [[nodiscard]] bool hasOpenRow() const { return moveLayer_->currentLevel().has_value(); }
  /// How far the top of the list lies above the bottom edge.
  [[nodiscard]] double scrolled() const { return -list_.y(); }

 private:
  void fitScreen() const;
  void installScroll();
  void resetAccordion();
  void open(const kivo::Layout& row, const Callback& onOpen);
  void closeRow();
  [[nodiscard]] double placeOf(std::size_t index) const;
  [[nodiscard]] double scrollEnd() const;
  void settle(base::Seconds time) const;
  void leave() const;

  Client& client_;
  base::Agent agent_;
  Design design_;
  Callback onClose_;
  kivo::Layout frame_;
  kivo::Node list_;
  kivo::Action slide_;
  std::optional<MoveLayer> moveLayer_;
  kivo::Scroll* control_ = nullptr;
};

}  // namespace rozu
