#include "game/screens/endless/lobby/ranking_list.h"

#include <fmt/format.h>

#include "game/client/client.h"
#include "game/dialogs/faces.h"
#include "game/dialogs/nickname.h"
#include "game/services/services.h"
#include "game/shell/locale.h"

namespace rozu {
namespace {

constexpr double friendbg_height = 93;
constexpr kivo::Box kWindow{0, 0, 584, 4 * friendbg_height};
constexpr double kThumbReach = 144;
constexpr int kCups = 3;

/// Names and faces come one row after another, so that a long ranking does not stall a frame.
constexpr base::Seconds kRowStagger = 0.03;
constexpr double kLevelWidth = 20;
constexpr double kNameSize = 24;
constexpr double kNameWidth = 236;

}  // namespace

void showPlace(const kivo::Layout& row, int place, std::string_view numberStyle) {
  const bool hasCup = place <= kCups;
  row.show("img_cup", hasCup);
  row.show("layer_rank1", !hasCup);
  if (hasCup) {
    row.node("img_cup").changeAction(fmt::format("ui_img_cup_cup{}.png", kCups + 1 - place));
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
  for (int place = 1; const FriendPtr& entry : friendList.installed)
    addRow(*entry, place++, entry == friendList.me.rankPoint);
}

void RankingList::addRow(const Friend& entry, int place, bool own) {
  const kivo::Layout row = list_.addRow("class_endlesslevel");
  row.show("img_own", own);
  row.write("txt_endless_level", std::to_string(entry.level), "mid18brown").fit(kLevelWidth);
  row.write("txt_score_num", std::to_string(entry.score), "left30yellow");
  showPlace(row, place, "mid36gray");
  row.agent().setTimeout(kRowStagger * place, [&client = client_, row, entry] {
    newNickname(client.engine, row.node("txt_endless_name"), client.locale.toNickname(entry), kivo::TextAnchor::Left)
        .fit(kNameSize, kNameWidth);
    client.faces.newFace(row.agent(), row.node("img_endless_face"), entry);
  });
}

}  // namespace rozu
