/*
 * Builds the two-column list and its rows. A row is appended with placeholders for level, name,
 * flag and face, and the later calls replace them as data arrives. Since it is a handle, callbacks
 * keep copies of it that act on the same row, and its agent drops answers that come after the row
 * has gone.
 */
#include "game/screens/friends/friend_row.h"

#include "game/client/client.h"
#include "game/client/player_labels.h"
#include "game/dialogs/faces.h"
#include "game/update/packs.h"

namespace rozu {
namespace {

// Two columns of 446 fill the window's width of 892 exactly.
constexpr kivo::ScrollListArgs kGrid{.window = {0, 0, 892, 365},
                                     .rowHeight = 93,
                                     .firstRow = {5, 1},
                                     .columns = 2,
                                     .columnWidth = 446,
                                     .dragAnywhere = true};
/// These fill the window: the gap under the last line needs no room.
constexpr int kLinesInView = 4;
constexpr double kThumbTravel = 300;

constexpr double kNameWidth = 192;
constexpr std::string_view kLevelStyle = "mid18black";
constexpr double kLevelWidth = 19;

}  // namespace

kivo::ScrollList& newFriendRows(Client& client, const base::Agent& agent, const kivo::Node& window,
                                const kivo::Node& thumb) {
  auto& list = agent.make<kivo::ScrollList>(client.ui, agent, window, kGrid);
  // 365 - 4 * 93 is -7: the height of four full lines is cut by 7 to match the window, so eight
  // players need no scrolling.
  list.setExtraHeight(kGrid.window.height - kLinesInView * kGrid.rowHeight);
  // The thumb's place in the layout is the top of its travel, and the bottom is 300 below.
  list.setThumb(thumb, thumb.y(), thumb.y() + kThumbTravel);
  return list;
}

FriendRow::FriendRow(Client& client, kivo::ScrollList& list)
    : client_(client), layout_(list.addRow("class_friendsplaylevel")) {
  layout_.write("txt_friend_level", "0", kLevelStyle).fit(kLevelWidth);
  layout_.write("txt_friend_name", "loading", "left");
  layout_.node("img_friend_flag").newImage("res://ani/ui/img_flag_0.png");
  client.faces.newFace(agent(), layout_.node("img_friend_face"), {});
}

void FriendRow::showPlayer(const protocol::PlayerRecord& player) const {
  // Qualified, because the member of the same name hides the free function.
  rozu::showPlayer(client_, agent(), layout_,
                   {.face = "img_friend_face",
                    .level = "txt_friend_level",
                    .name = "txt_friend_name",
                    .nameWidth = kNameWidth,
                    .levelStyle = kLevelStyle,
                    .levelWidth = kLevelWidth},
                   player);
}

void FriendRow::showFlag(const std::string& file) const {
  // Keeps the node and the file name by value, since a download may finish long after `showFlag`
  // has returned.
  const auto show = [flag = layout_.node("img_friend_flag"), file] {
    flag.removeChildren();
    flag.newImage("res://ani/img_flag/" + file);
  };
  if (client_.packs.checkFile(file)) return show();
  // Until the file comes, and after a failed download, the earlier flag stays in place.
  client_.packs.downloadFile(file, agent().guard([show](const UpdateError& error) {
    if (!error) show();
  }));
}

void FriendRow::showFriendButtons() const {
  layout_.hide(kAdd);
  layout_.show("layer_friend_invite");
  layout_.show(kChallenge);
}

}  // namespace rozu
