/*
 * Runs an accordion list by sliding its rows. `levels_` and `states_` run in parallel, so one
 * index serves both and each insertion must touch both. The public calls work out which rows move
 * and how far, pack that into tasks, and hand them to `run`, which moves them together and then
 * calls back. At most one item row is open, and `currentLevel_` names it.
 */
#include "game/dialogs/move_layer.h"

#include <algorithm>

#include "game/shell/move_layers.h"

namespace rozu {
namespace {

using kivo::async::Done;
using kivo::async::Task;

constexpr std::string_view kClosedLook = "layer_on";
constexpr std::string_view kOpenLook = "layer_off";

}  // namespace

std::size_t MoveLayer::addRow(const kivo::Layout& row, std::size_t level_num) {
  levels_.push_back(row);
  states_.push_back({.level_num = level_num});
  return levels_.size() - 1;
}

// The row count of the title is replaced, not added to, so this suits a title that has no rows
// yet. Inserting 3 rows after title 2 turns an open row 5 into row 8.
void MoveLayer::insertRows(std::size_t id, const std::vector<kivo::Layout>& rows) {
  states_.at(id).level_num = rows.size();
  const auto after = static_cast<std::ptrdiff_t>(id + 1);
  levels_.insert(levels_.begin() + after, rows.begin(), rows.end());
  states_.insert(states_.begin() + after, rows.size(), RowState{});
  updateCurrent(id, rows.size());
}

void MoveLayer::updateCurrent(std::size_t id, std::size_t num) {
  // An empty optional compares less than any index, so with no open row this is false and nothing
  // is dereferenced.
  if (currentLevel_ > id) *currentLevel_ += num;
}

std::optional<std::size_t> MoveLayer::indexOf(const kivo::Layout& row) const {
  const auto found = std::ranges::find(levels_, row);
  return found == levels_.end() ? std::nullopt : std::optional(static_cast<std::size_t>(found - levels_.begin()));
}

void MoveLayer::setLook(std::size_t id, bool open) {
  states_.at(id).isOn = open;
  levels_[id].show(kClosedLook, !open);
  levels_[id].show(kOpenLook, open);
}

void MoveLayer::updateTitle(std::size_t id, Fold fold, Callback callback) {
  // Capped at the rows that exist: title 4 of 8 rows with a `level_num` of 5 moves only 3.
  const std::size_t count = std::min(level_num(id), levels_.size() - id - 1);
  if (fold == Fold::Close && currentLevel_ > id && currentLevel_ <= id + count) {
    // By the time the callback comes, `currentLevel_` is empty, so the second pass gets beyond
    // this check.
    return updateLevel([=, this] { updateTitle(id, fold, callback); });
  }
  setLook(id, fold == Fold::Open);

  const double direction = fold == Fold::Open ? 1 : -1;
  const auto heightOf = [this](std::size_t rows) { return static_cast<double>(rows) * args_.level_height; };
  std::vector<Task> moves;
  for (std::size_t row = 0; row < count; ++row) {
    // With a title height of 80 and a row height of 50, three rows travel 80, 130 and 180, and all
    // rows after them 150. Closing uses the same distances with the sign turned.
    moves.push_back(foldRow(id + 1 + row, direction * (args_.title_height + heightOf(row)), fold));
  }
  moves.push_back(shiftRows(id + 1 + count, levels_.size(), direction * heightOf(count)));
  run(moves, std::move(callback));
}

void MoveLayer::updateLevel(std::size_t id, Callback callback) {
  const std::optional<std::size_t> open = currentLevel_;
  setLook(id, true);
  // An open row above this one is about to close and pull it up, so the scroll aims at where the
  // row will end.
  autoMove(levels_[id].node(kRowBody).y(), open && *open < id ? -args_.level_open_height : 0);
  if (open && *open != id) return switchLevel(*open, id, std::move(callback));

  currentLevel_ = id;
  levels_[id].root().sendToBack();
  if (open) return run({}, std::move(callback));
  run({shiftRows(id + 1, levels_.size(), args_.level_open_height)}, std::move(callback));
}

/// The opening row takes over the room of the closing one, so only the rows between them move.
void MoveLayer::switchLevel(std::size_t from, std::size_t to, Callback callback) {
  const double offset = to < from ? args_.level_open_height : -args_.level_open_height;
  // From 2 to 5, rows 3 to 5 move up; from 5 to 2, the same rows move down. The old row keeps its
  // open look until they have arrived.
  run({shiftRows(std::min(from, to) + 1, std::max(from, to) + 1, offset)},
      [this, from, to, callback = std::move(callback)] {
        closeLevel(from);
        currentLevel_ = to;
        levels_[to].root().sendToBack();
        if (callback) callback();
      });
}

void MoveLayer::updateLevel(Callback callback) {
  if (!currentLevel_) return;
  const std::size_t open = *currentLevel_;
  run({shiftRows(open + 1, levels_.size(), -args_.level_open_height)}, [this, open, callback = std::move(callback)] {
    closeLevel(open);
    currentLevel_.reset();
    if (callback) callback();
  });
}

void MoveLayer::autoMove(double rowY, double pendingShift) const {
  // With `ceil` 100 and `floor` 500, a row at 620 scrolls by -120, one at 40 by 60, and one at 300
  // not at all.
  const double y = args_.layer_level.y() + rowY + pendingShift;
  moveDown(agent_, args_.layer_level, args_.level_move_time, std::min(std::max(y, args_.ceil), args_.floor) - y);
}

/// A title's rows slide out from under it, and back.
Task MoveLayer::foldRow(std::size_t id, double offset, Fold fold) const {
  return [this, row = levels_[id], offset, fold](const Done& done) {
    row.root().sendToBack();
    const kivo::Node body = row.node(kRowBody);
    if (fold == Fold::Open) body.show();
    moveDown(agent_, body, args_.level_move_time, offset, [body, fold, done] {
      if (fold == Fold::Close) body.hide();
      done();
    });
  };
}

Task MoveLayer::shiftRows(std::size_t first, std::size_t end, double offset) const {
  return [this, first, end, offset](const Done& done) {
    // Below the last row there is nothing to move, so the task ends itself instead of counting on
    // a move to report it.
    if (first == end) return done();
    moveLayers(agent_, std::span(levels_).subspan(first, end - first), args_.level_move_time, offset,
               [done](std::size_t ended, std::size_t total) {
                 if (ended == total) done();
               });
  };
}

void MoveLayer::run(const std::vector<Task>& moves, Callback callback) {
  // Counted before the start, since a task may end at once, and counted down before the callback,
  // so that the callback may begin the next move.
  ++runsUnderWay_;
  kivo::async::parallel(moves, [this, callback = std::move(callback)](const kivo::async::Error&) {
    --runsUnderWay_;
    if (callback) callback();
  });
}

}  // namespace rozu
