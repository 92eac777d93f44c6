#pragma once

#include "engine/ui/scroll/scroll_list.h"

namespace rozu {

struct Client;
struct Friend;

/// Shows `place`, counted from 1, on a row: a cup on `img_cup` for the first three, a number on `txt_rank1` after them.
void showPlace(const kivo::Layout& row, int place, std::string_view numberStyle);

/// The week's ranking among Facebook friends, four rows at a time.
class RankingList {
 public:
  /// The window's top-left corner is at `father`.
  RankingList(Client& client, const base::Agent& agent, const kivo::Node& father, const kivo::Node& thumb);

  /// Shows the friend list's ranking in place of the rows so far.
  void fill();

 private:
  void addRow(const Friend& entry, int place, bool own);

  Client& client_;
  kivo::ScrollList list_;
};

}  // namespace rozu
