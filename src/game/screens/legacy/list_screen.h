#pragma once

#include <map>
#include <optional>
#include <vector>

#include "game/dialogs/accordion_list.h"
#include "game/screens/endless/energy_hearts.h"
#include "game/screens/legacy/level_list.h"
#include "game/shell/routes/legacy.h"

namespace rozu {

/// The staged challenge's chapters and levels as an accordion, with the energy hearts. START spends a point and opens
/// the level; the list reopens where the player left it.
class ChallengeListScreen {
 public:
  ChallengeListScreen(Client& client, base::Agent agent, routes::ChallengeList route);

 private:
  struct Row {
    kivo::Layout layout;
    int listindex = 0;
    /// The list index of its chapter; a chapter's own.
    int chapter = 0;
    bool locked = true;
  };

  void buildRows();
  void addChapter(int listindex, double y);
  void addLevel(int listindex, int chapter);
  void fetchStates();
  void mark(Row& row) const;
  void onEntered();
  void reopenPosition();

  void openChapter(Row& row, std::function<void()> then = {});
  void closeChapter(Row& row);
  void openLevel(Row& row);
  void closeLevel(const Row& row);
  /// Where the list stands, and with `level` this row as the level row to reopen.
  void remember(const Row& row, bool level);

  void start(Row& row);
  void openShop();
  void leave();
  void setTouch(bool on) const;
  [[nodiscard]] MoveLayer& moveLayer() { return accordion_->moveLayer(); }
  [[nodiscard]] std::size_t indexOf(const Row& row) const { return accordion_->indexOf(row.layout); }
  [[nodiscard]] Row& rowAt(int listindex) { return rows_[static_cast<std::size_t>(listindex)]; }

  Client& client_;
  base::Agent agent_;
  const ChallengeLevels levels_;
  const std::map<std::string, double> brightness_;
  kivo::Layout layout_;
  std::optional<EnergyHearts> hearts_;
  std::optional<AccordionList> accordion_;
  /// One per line of the level list.
  std::vector<Row> rows_;
  /// Level id to 1 when cleared and 0 when open; a level without one is locked.
  std::map<int, int> states_;
};

}  // namespace rozu
