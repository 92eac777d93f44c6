/*
 * Lets the player pick a club for a challenge on a panel that slides in and out. The constructor
 * locks the stage, fills in both players and starts the slide; `goLive` runs when the slide ends,
 * attaches the handlers and unlocks. A tap goes through `choose`, which checks the club's level
 * and then the stake before it closes the panel and confirms the club to the opener. Both ways out
 * go through `close`, which locks the stage again, and the opener's `clean` runs after the slide
 * out.
 */
#include "game/screens/friends/club_picker.h"

#include "engine/ui/ui.h"
#include "game/client/client.h"
#include "game/client/clubs/stake_check.h"
#include "game/client/edge_shift.h"
#include "game/client/player_labels.h"
#include "game/dialogs/tips.h"
#include "game/net/network.h"
#include "game/shell/screen_mode.h"
#include "game/shell/sounds.h"

namespace rozu {
namespace {

constexpr const char* kSlides = "data/action/mode_ins_leave";
constexpr base::Seconds kEntranceTime = 0.3;
constexpr double kNameSize = 22;
constexpr double kNameRoom = 210;
constexpr double kLevelRoom = 18;
constexpr double kChipsRoom = 130;

// Starts at y 220 and is half the screen's height, so drags above or below it don't reach the
// carousel.
kivo::Box touchBand(const ScreenMode& mode) {
  constexpr double kTop = 220;
  return {mode.visibleBox().x, kTop, mode.pixelWidth, ScreenMode::Height / 2};
}

}  // namespace

ClubPicker::ClubPicker(Client& client, base::Agent agent, routes::ClubPicker route)
    : client_(client),
      agent_(std::move(agent)),
      route_(std::move(route)),
      layout_(client.ui.load("class_friendseleclub", agent_)),
      carousel_(client, layout_,
                {.stakeCaption = "Stake:",
                 .stakeStyle = "left24orange",
                 .lockedStake = "???",
                 .touchArea = touchBand(client.screenMode)}) {
  client_.sounds.playSound("pool_ingame_swoosh");
  layout_.stage().lock();
  fitScreen();
  // Clubs are numbered from 1 and the counts from 0: club 1 reads `clubOnlNum` at 0.
  for (int club = 1; club <= protocol::kClubCount; ++club) {
    carousel_.showOnlineCount(club, clubOnlNum.at(static_cast<std::size_t>(club - 1)));
  }
  showPlayer(client_, agent_, layout_,
             {.face = "img_face",
              .level = "txt_level",
              .name = "txt_name",
              .nameWidth = kNameRoom,
              .nameSize = kNameSize,
              .levelWidth = kLevelRoom},
             client_.userinfo);
  showPlayer(client_, agent_, layout_,
             {.face = "img_face1",
              .level = "txt_level_1",
              .name = "txt_name_1",
              .nameWidth = kNameRoom,
              .anchor = kivo::TextAnchor::Right,
              .nameSize = kNameSize,
              .levelWidth = kLevelRoom},
             route_.player);
  showChips();
  // The balance can change while the picker is open, so it is written again on each update.
  agent_.listen(client_.network.updateInfoEvent, [this] { showChips(); });

  transition_moves(agent_, carousel_.entrance(false), {.time = kEntranceTime});
  // The stage stays locked until the background layer has finished sliding.
  layout_.play(kSlides, "up", {{"layer", "layer_movebg"}}, [this] { goLive(); });
}

void ClubPicker::fitScreen() const {
  const ScreenMode& mode = client_.screenMode;
  layout_.node("layer_screenmask").setScale(mode.stretch().x, mode.stretch().y);
  layout_.node("img_main").setScaleX(mode.stretch().x);
  if (mode.isPad()) {
    shiftToEdges(layout_, {0, mode.heightModify}, {{"layer_players", -1}, {"img_rail", 1}, {"bt_addfriend_back", 1}});
  }
  if (mode.isPhone5()) {
    shiftToEdges(layout_, {mode.widthModify, 0},
                 {{"bt_addfriend_back", -1.6}, {"layer_slide1", -1.8}, {"layer_slide2", 1.8}});
  }
}

void ClubPicker::showChips() const {
  layout_.write("txt_prize", std::to_string(client_.userinfo.gold), "mid22yellow").fit(kChipsRoom);
}

void ClubPicker::goLive() {
  layout_.show("layer_arrow");
  layout_.on("btt_addfriend_back", [this] { close(); });
  carousel_.tapped.add([this](int club) { choose(club); });
  carousel_.arrowMoveEnded.add([this] {
    // The arrows change their frames when the carousel comes to rest on club 1; at another club
    // they stay as they are.
    if (carousel_.focused() != 1) return;
    layout_.node("img_arrow_framel").changeAction("ui_globalclub_arrowframe2.png");
    layout_.node("img_arrow_framer").changeAction("ui_globalclub_arrowframe1.png");
  });
  // Comes last, so that no tap gets through before its handler is in place.
  layout_.stage().unlock();
}

void ClubPicker::choose(int club) {
  if (carousel_.isLock(club)) return client_.tips.show(TipId::HigherLevelRequired);
  // Held until the stake check answers, or a second tap could start another check meanwhile.
  layout_.stage().lock();
  checkStake(client_, agent_, club, [this, club](Stake stake) {
    layout_.stage().unlock();
    // Too few chips leave the picker open and unlocked, for another club to be chosen.
    if (stake == Stake::Short) return;
    close();
    // `close` has merely started the slide, so the opener hears of the club before `clean` runs.
    route_.confirm(club);
  });
}

void ClubPicker::close() {
  layout_.stage().lock();
  layout_.hide("layer_arrow");
  client_.sounds.playSound("pool_ingame_swoosh");
  layout_.play(kSlides, "down", {{"layer", "layer_up"}});
  // Of the two slides this one carries the end: the agent goes and the opener gets its turn when
  // the background layer is out.
  layout_.play(kSlides, "down", {{"layer", "layer_movebg"}}, [this] {
    agent_.remove();
    route_.clean();
  });
}

}  // namespace rozu
