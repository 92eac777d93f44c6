/*
 * Fills in the band over a club match table with free functions that keep no state of their own. A
 * side number becomes part of a node's name, so one function serves both players. rackSlots finds
 * the nodes for one side's balls, and fillRack takes that list whenever the balls on the table
 * have changed. fitMatchLayout moves whole layers to suit the screen's shape and leaves what they
 * show alone.
 */
#include "game/screens/ingame/match_band/scoreboard.h"

#include <fmt/format.h>

#include "game/client/client.h"
#include "game/client/edge_shift.h"
#include "game/dialogs/art_font/art_text.h"
#include "game/dialogs/faces.h"
#include "game/dialogs/nickname.h"
#include "game/net/user_info.h"
#include "game/shell/locale.h"
#include "game/shell/routes/clubs.h"
#include "game/shell/screen_mode.h"
#include "game/table/club/club_rules.h"

namespace rozu {
namespace {

constexpr double kNameSize = 21;
constexpr double kNameWidth = 164;

}  // namespace

std::string prizeText(std::int64_t chips) {
  constexpr std::int64_t kThousand = 1000;
  // 5000 gives "5K", while 5500 and 999 keep their digits. The lower bound stops 0, itself a
  // multiple of a thousand, from becoming "0K".
  return chips >= kThousand && chips % kThousand == 0 ? fmt::format("{}K", chips / kThousand) : std::to_string(chips);
}

void showPlayer(Client& client, const base::Agent& agent, const kivo::Layout& layout, int side,
                const protocol::PlayerRecord& player) {
  newNickname(client.engine, layout.node(fmt::format("fnt_name{}", side)), client.locale.toNickname(player))
      .fit(kNameSize, kNameWidth);
  layout.write(fmt::format("txt_level{}", side), std::to_string(player.level), "mid18black");
  client.faces.newFace(agent, layout.node(fmt::format("img_face{}", side)), player);
}

void fillScoreboard(Client& client, const base::Agent& agent, const kivo::Layout& layout, const ClubMatchData& match) {
  showPlayer(client, agent, layout, protocol::kThisPlayer, client.userinfo);
  showPlayer(client, agent, layout, protocol::kOpponent, match.enemy);
  client.artText.ColorNumText(layout.node("txt_timefont"), prizeText(match.prizepool), glyphs::NumberColor::Money);
}

void showShooter(const kivo::Layout& layout, int player) {
  for (const int side : {protocol::kThisPlayer, protocol::kOpponent}) {
    // Both sides are written on each call, so the last shooter's mask comes back as the new one's
    // goes. A number that is neither side masks both.
    layout.show(fmt::format("layer_user_mask{}", side), side != player);
    layout.show(fmt::format("layer_user_maskface{}", side), side != player);
  }
}

std::vector<kivo::Node> rackSlots(const kivo::Layout& layout, int side) {
  std::vector<kivo::Node> slots;
  for (int slot = 1; slot <= kGroupSize; ++slot) {
    slots.push_back(layout.node(fmt::format("{}{}", side == protocol::kThisPlayer ? "ball" : "ballr", slot)));
  }
  return slots;
}

std::vector<int> fillRack(const std::vector<kivo::Node>& slots, int group, const std::function<bool(int)>& isLive) {
  std::vector<int> balls;
  // `group` is the highest number in its group: with seven to a group, 7 covers 1 to 7 and 15
  // covers 9 to 15.
  for (int number = group - kGroupSize + 1; number <= group; ++number) {
    if (isLive(number)) balls.push_back(number);
  }
  // The result is therefore never empty. The 8 goes in without asking isLive.
  if (balls.empty()) balls.push_back(physics::kEightBall);

  for (std::size_t index = 0; index < slots.size(); ++index) {
    // Visibility has to be set before the picture is chosen, because balls[index] exists only for
    // visible slots. With three live balls, slots 0 to 2 get pictures and the rest are hidden with
    // their old ones.
    const kivo::Node& slot = slots[index].setAlpha(1).setVisible(index < balls.size());
    if (slot.visible()) slot.changeAction(fmt::format("ui_frameballs_ball{}_01.png", balls[index]));
  }
  return balls;
}

void fitMatchLayout(const kivo::Layout& layout, const ScreenMode& mode) {
  // The factors are signed shares of widthModify, and paired layers take opposite signs, such as
  // -0.4 and 0.4 for the two faces.
  shiftToEdges(layout, {mode.widthModify, 0},
               {{"cclayer_left", -1},
                {"cclayer_right", 1},
                {"layer_frameballs_l", -1},
                {"layer_frameballs_r", 1},
                {"layer_face_l", -0.4},
                {"layer_face_r", 0.4},
                {"layer_talk_me", -0.4},
                {"layer_talk", 0.4},
                {"bt_skill", -1.6},
                {"layer_spin", 1.6},
                {"layer_skill", -1.8},
                {"layer_ingametip1", -1},
                {"layer_ingametip9", -1},
                {"layer_ingametip3", -0.4},
                {"layer_ingametip6", 0.4},
                {"layer_ingametip7", -1.6},
                {"layer_ingametip8", 1.6}});
  if (!mode.isPad()) return;

  kivo::Camera camera = layout.stage().camera();
  // This changes a local camera, and the stage sees the move only through setCamera.
  camera.centre.y -= mode.heightModify - 1;
  layout.stage().setCamera(camera);
  shiftToEdges(layout, {0, mode.heightModify},
               {{"layer_mainframe", -2}, {"layer_panels", -2}, {"btt_setting", 0.2}, {"btt_talk", 0.2}});
}

}  // namespace rozu
