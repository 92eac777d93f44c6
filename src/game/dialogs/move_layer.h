#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "base/agent.h"
#include "engine/framework/async.h"
#include "engine/ui/layout/layout.h"

namespace rozu {

struct MoveLayerArgs {
  double title_height = 0;
  /// Of a closed item row.
  double level_height = 0;
  /// What an open item row adds to that.
  double level_open_height = 0;
  base::Seconds level_move_time = 0;
  /// The largest and the smallest y, in the container's parent, at which a row may be opened without scrolling.
  double floor = 0;
  double ceil = 0;
  /// The container of the rows.
  kivo::Node layer_level;
};

/// The accordion of the long lists. A title row unfolds the rows that belong to it; an item row opens in place, one at
/// a time, and pushes down those below it.
///
/// A row is a layout with `layer_bg`, which moves, `layer_on`, its closed look, and `layer_off`, its open one. Rows are
/// counted from 0. The screen places them, those of a closed title hidden at the title's y, and keeps its own scroll
/// range. A callback runs when all moves of its call have ended; ask for nothing more while `moving()`.
class MoveLayer {
 public:
  using Callback = std::function<void()>;
  enum class Fold { Open, Close };

  /// The moves stop when it is destroyed or `agent` ends.
  MoveLayer(const base::Agent& agent, MoveLayerArgs args) : agent_(agent.child()), args_(std::move(args)) {}
  MoveLayer(const MoveLayer&) = delete;
  MoveLayer& operator=(const MoveLayer&) = delete;

  /// Appends a row and answers its index. For a title, `level_num` is how many of the rows after it belong to it.
  std::size_t addRow(const kivo::Layout& row, std::size_t level_num = 0);
  /// Puts `rows` right after the title `id`, as its own. The open row stays the same row.
  void insertRows(std::size_t id, const std::vector<kivo::Layout>& rows);
  [[nodiscard]] const std::vector<kivo::Layout>& levels() const { return levels_; }
  /// Where a row stands now, which inserting changes.
  [[nodiscard]] std::optional<std::size_t> indexOf(const kivo::Layout& row) const;

  [[nodiscard]] bool isOn(std::size_t id) const { return states_.at(id).isOn; }
  [[nodiscard]] std::size_t level_num(std::size_t id) const { return states_.at(id).level_num; }
  /// The open item row.
  [[nodiscard]] std::optional<std::size_t> currentLevel() const { return currentLevel_; }
  [[nodiscard]] bool moving() const { return runsUnderWay_ > 0; }

  /// Closing a title first closes the open row, if that is one of its own.
  void updateTitle(std::size_t id, Fold fold, Callback callback = {});
  /// Opens an item row in place of the open one, and scrolls it into view.
  void updateLevel(std::size_t id, Callback callback = {});
  /// Closes the open row. When there is none, nothing happens and the callback does not run.
  void updateLevel(Callback callback = {});

  /// These give a row its closed look, and move nothing.
  void closeLevel(std::size_t id) { setLook(id, false); }
  void closeTitle(std::size_t id) { setLook(id, false); }

  /// Scrolls the container so that a row at `rowY`, once it has moved by `pendingShift`, lies between `ceil` and
  /// `floor`.
  void autoMove(double rowY, double pendingShift = 0) const;

 private:
  struct RowState {
    std::size_t level_num = 0;
    bool isOn = false;
  };

  void setLook(std::size_t id, bool open);
  void updateCurrent(std::size_t id, std::size_t num);
  void switchLevel(std::size_t from, std::size_t to, Callback callback);
  [[nodiscard]] kivo::async::Task foldRow(std::size_t id, double offset, Fold fold) const;
  [[nodiscard]] kivo::async::Task shiftRows(std::size_t first, std::size_t end, double offset) const;
  void run(const std::vector<kivo::async::Task>& moves, Callback callback);

  base::ScopedAgent agent_;
  MoveLayerArgs args_;
  std::vector<kivo::Layout> levels_;
  std::vector<RowState> states_;
  std::optional<std::size_t> currentLevel_;
  int runsUnderWay_ = 0;
};

}  // namespace rozu
