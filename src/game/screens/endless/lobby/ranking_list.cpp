/*
 * Fills a scrolling list with the friends' ranking, one row for each entry in the order of the
 * friend list. A row's score, level and place are written at once, while its name and face follow
 * from a timer on the row's own agent.
 */
#include "game/screens/endless/lobby/ranking_list.h"

#include <fmt/format.h>

#include "game/client/client.h"
#include "game/client/player_labels.h"
#include "game/dialogs/faces.h"
#include "game/screens/endless/standings.h"
#include "game/services/services.h"
#include "game/shell/locale.h"

namespace rozu {
namespace {

constexpr double friendbg_height = 93;
// Four rows of 93 make a window 372 high.
constexpr kivo::Box kWindow{0, 0, 584, 4 * friendbg_height};
constexpr double kThumbReach = 144;

/// Names and faces come one row after another, so that a long ranking does not stall a frame.
constexpr base::Seconds kRowStagger = 0.03;
constexpr double kNameWidth = 236;

}  // namespace

void showPlace(const kivo::Layout& row, int place, std::string_view numberStyle) {
  const bool hasCup = place <= kPodium;
  row.show("img_cup", hasCup);
  row.show("layer_rank1", !hasCup);
  if (hasCup) {
    // The cup numbers run against the places: with three cups, first place takes cup3 and third
    // takes cup1.
    row.node("img_cup").changeAction(fmt::format("ui_img_cup_cup{}.png", kPodium + 1 - place));
  } else {
    row.write("txt_rank1", std::to_string(place), numberStyle);
  }
}

RankingList::RankingList(Client& client, const base::Agent& agent, const kivo::Node& father, const kivo::Node& thumb)
    : client_(client), list_(client.ui, agent, father, {.window = kWindow, .rowHeight = friendbg_height}) {
  list_.setThumb(thumb, -kThumbReach, kThumbReach);
}

void RankingList::fill() {
  const FriendList& friendList = client_.services.friendList;
  list_.clear();
  // The player's own row is found by comparing pointers, so rankPoint must be the very object in
  // the list; an equal copy would not be marked.
  for (int place = 1; const FriendPtr& entry : friendList.installed)
    addRow(*entry, place++, entry == friendList.me.rankPoint);
}

void RankingList::addRow(const Friend& entry, int place, bool own) {
  const kivo::Layout row = list_.addRow("class_endlesslevel");
  row.show("img_own", own);
  writePlayerLevel(row, "txt_endless_level", entry.level);
  row.write("txt_score_num", std::to_string(entry.score), "left30yellow");
  showPlace(row, place, "mid36gray");
  // Place 10 waits 0.3 seconds. The entry is captured by copy, since the reference may not outlive
  // the wait.
  row.agent().setTimeout(kRowStagger * place, [&client = client_, row, entry] {
    writePlayerName(client.engine, row.node("txt_endless_name"), client.locale.toNickname(entry), kNameWidth);
    client.faces.newFace(row.agent(), row.node("img_endless_face"), entry);
  });
}

}  // namespace rozu
