/*
 * Fills in one achievement's row and lets the player claim its reward. The row stores no status:
 * status() derives it from the user info each time, and showStatus() turns it into buttons, gifts
 * and brightness. A claim locks the stage, asks the server, records the result in the user info
 * and only then lets the row celebrate.
 */
#include "game/screens/rewards/achievement_row.h"

#include <fmt/core.h>

#include "engine/ui/ui.h"
#include "game/client/client.h"
#include "game/dialogs/pack_picture.h"
#include "game/net/network.h"
#include "game/services/analytics.h"
#include "game/shell/sounds.h"
#include "protocol/config/gift.h"

namespace rozu {
namespace {

constexpr const char* kReceive = "btf_midbt28green__RECEIVE";
constexpr double kDimmed = 0.5;
constexpr double kUnearnedTitle = 0.4;
constexpr double kDescription = 0.75;
constexpr base::Seconds kUnwrapTime = 0.5;

}  // namespace

AchievementRow::AchievementRow(Client& client, kivo::Layout layout, const protocol::Achievement& entry,
                               base::Seconds fetchDelay)
    : client_(client), layout_(std::move(layout)), entry_(entry) {
  layout_.write("txt_levelname_on", entry.txt_levelname, "left");
  layout_.write("txt_describe", entry.txt_describe, "left").setBrightness(kDescription);
  showPackPicture(client.engine, client.packs, layout_.agent(), layout_.node("img_icon_on"),
                  achievementIconUri(entry.id), fetchDelay);
  writeReward();
  showStatus(status());
  layout_.on(kReceive, [this] { claim(); });
}

// No entry in `achievement` means unearned. An entry of 0 means claimed, and so does an id in
// `achievement_state`, whatever the entry says. With an entry of 1 and no such id, the reward is
// waiting.
AchievementRow::Status AchievementRow::status() const {
  const UserInfo& userinfo = client_.userinfo;
  const auto state = userinfo.achievement.find(entry_.id);
  if (state == userinfo.achievement.end()) return Status::Unearned;
  return state->second == 0 || userinfo.achievement_state.contains(entry_.id) ? Status::Claimed : Status::Earned;
}

// Gold goes before rmb, so an entry with both shows just the gold. An entry with neither gets the
// label alone, and showRewardPicture() may add a picture.
void AchievementRow::writeReward() const {
  layout_.write("txt_reward", "Rewards:", "mid24yellow");
  if (entry_.gold) {
    layout_.show("layer_award_gold");
    layout_.write("txt_award_gold", std::to_string(*entry_.gold), "mid");
  } else if (entry_.rmb) {
    layout_.show("layer_award_cny");
    layout_.write("txt_award_cny", std::to_string(*entry_.rmb), "mid");
  }
}

void AchievementRow::showRewardPicture() {
  // The flag is set at the first call that gets past the gold test, so opening the row again does
  // not load the picture twice.
  if (entry_.gold || std::exchange(pictureShown_, true)) return;
  const auto show = [this](const char* holder, const std::string& uri) {
    showPackPicture(client_.engine, client_.packs, layout_.agent(), layout_.node(holder).show(), uri);
  };
  if (entry_.cue) {
    show("img_award_cue", fmt::format("res://ani/img_cue/img_cue{}.png", *entry_.cue));
  } else if (entry_.icon) {
    show("img_award_icon", fmt::format("res://ani/img_head/img_face{}.png", *entry_.icon));
  }
}

void AchievementRow::showStatus(Status status) const {
  const auto dim = [this](std::initializer_list<const char*> names, bool dimmed, double brightness) {
    // Brightness is put back to 1 where the dimming does not apply, so the method can be called
    // again after a change of status.
    for (const char* name : names) layout_.node(name).setBrightness(dimmed ? brightness : 1);
  };
  dim({"layer_on", "layer_off"}, status == Status::Unearned, kDimmed);
  dim({"img_icon_on", "txt_levelname_on"}, status == Status::Unearned, kUnearnedTitle);
  dim({"img_award_cny", "txt_award_cny", "img_award_gold", "txt_award_gold"}, status == Status::Claimed, kDimmed);
  layout_.get<kivo::Button>(kReceive).setEnabled(status == Status::Earned);
  layout_.show(kReceive, status != Status::Claimed);
  layout_.show("btf_midbt28gray__RECEIVED", status == Status::Claimed);
  layout_.show("img_gift", status == Status::Earned);
  layout_.show("img_gift_c", status == Status::Claimed);
}

void AchievementRow::claim() const {
  // The status is read afresh at the tap, so a reward that has been claimed in the meantime is not
  // asked for again.
  if (status() != Status::Earned) return;
  layout_.stage().lock();
  client_.analytics.sendEvent("Achievement", "Get Achievement", entry_.txt_levelname);
  const auto answered = layout_.agent().guard([this](bool claimed) {
    layout_.stage().unlock();
    if (claimed) celebrate();
  });
  Network& network = client_.network;
  // This part works on the network and a copy of the entry, not on the row, so the reward is
  // recorded even if the row has gone. What touches the row goes through the guarded `answered`,
  // after the user info is up to date.
  network.achievement.receive(entry_.id, [&network, entry = entry_, answered](const protocol::Reply& reply) {
    if (!reply.err) {
      protocol::rewardOf(entry).handTo(network.userinfo);
      network.userinfo.achievement[entry.id] = 0;
      network.userinfo.achievement_state.insert(entry.id);
      network.updateInfoEvent();
    }
    answered(!reply.err);
  });
}

void AchievementRow::celebrate() const {
  showStatus(Status::Claimed);
  // showStatus() has just shown this picture, so the hiding must come after it. The picture
  // returns after half a second, while the effect has been started over the row.
  layout_.hide("img_gift_c");
  layout_.agent().setTimeout(kUnwrapTime, [this] { layout_.show("img_gift_c"); });
  client_.sounds.playSound("achievement_ui_reward");
  client_.ui.effect("ani/effect/outgame/achreward", layout_.node("layer_reward_action"), layout_.agent())
      .playOnce("mode1");
}

}  // namespace rozu
