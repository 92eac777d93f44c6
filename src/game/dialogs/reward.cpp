/*
 * Fills a prize dialog: two lines of text under one node, and under another the icons, each with
 * its backing in a holder of its own. `showReward` clears both nodes first, so further icons have
 * to be added after it.
 */
#include "game/dialogs/reward.h"

#include "engine/framework/engine.h"
#include "engine/framework/sheets/animation.h"
#include "game/dialogs/dialog.h"

namespace rozu {
namespace {

constexpr double kLineStep = 32;

}  // namespace

void showReward(const Dialog& dialog, const std::string& heading, const std::string& award, const RewardIcon& icon) {
  const kivo::Node lines = dialog.layout().node("fnt_tip");
  lines.removeChildren();
  dialog.engine().newFreeText(lines, heading, "mid");
  dialog.engine().newFreeText(lines, award, "mid").setY(kLineStep);

  dialog.layout().node("img_icon_layer").removeChildren();
  addRewardIcon(dialog, icon, 0);
}

kivo::Node addRewardIcon(const Dialog& dialog, const RewardIcon& icon, double offset) {
  kivo::Engine& engine = dialog.engine();
  kivo::Node holder = dialog.layout().node("img_icon_layer").newNode();
  // A default `RewardIcon` names the sheet of the backing, whatever sheet the icon itself comes
  // from. The scale applies to the icon alone, while the offset moves both.
  kivo::newImageRectWithAni(holder, engine.animation(RewardIcon{}.sheet), "ui_punchboard_iconbg.png");
  kivo::newImageRectWithAni(holder, engine.animation(icon.sheet), icon.frame).setScale(icon.scale);
  holder.setX(offset);
  return holder;
}

void playRewardBurst(const Dialog& dialog) {
  dialog.layout().play("ani/effect/outgame/punchboard", "mode_1",
                       {{"img_level_light", "pos_punchboard_light"}, {"img_level_circle", "pos_punchboard_round"}});
}

}  // namespace rozu
