/*
 * Shows the week's login rewards and collects the one for today. The day comes from the route if
 * it has one, otherwise from the server, and open() then loads and marks the calendar. The claim
 * button works once the panel has slid up. From there control runs one way: the server's answer,
 * the collecting effect if it agreed, and close().
 */
#include "game/screens/rewards/login_bonus_panel.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "engine/framework/engine.h"
#include "engine/framework/sheets/animation.h"
#include "engine/ui/ui.h"
#include "game/client/client.h"
#include "game/net/network.h"
#include "game/shell/sounds.h"

namespace rozu {
namespace {

struct DayText {
  const char* text;
  const char* style;
};

constexpr int kDays = 7;
// Labels only, the first one for day 1. A claim sends the number of the day and not an amount.
constexpr std::array<DayText, kDays> kDayTexts{{{"+25", "mid36yellow1"},
                                                {"+50", "mid36yellow1"},
                                                {"+75", "mid36yellow1"},
                                                {"x3", "mid36blue"},
                                                {"+1", "mid36green"},
                                                {"+2", "mid36green"},
                                                {"+5", "mid36green"}}};

constexpr const char* kClaim = "btf_midbt28yellow__CLAIM";
constexpr const char* kMotion = "data/action/menu";
constexpr double kButtonPitch = 114;
constexpr double kDayPitch = 117;
constexpr kivo::Vec2 kFirstDay{132, 350};
constexpr double kCollectedFlag = 0.5;
constexpr double kDayToCome = 0.6;

kivo::Layout::Aliases movingParts() { return {{"mask", "layer_mask"}, {"layer", "layer_bg"}}; }

}  // namespace

LoginBonusPanel::LoginBonusPanel(Client& client, base::Agent agent, routes::LoginBonus route)
    : client_(client), agent_(std::move(agent)), route_(std::move(route)) {
  if (route_.total) {
    open(*route_.total);
    return;
  }
  // The panel opens even if the question fails, and then shows day 1.
  client_.network.checkin.canCheckin(agent_.guard([this](const protocol::CheckinDayReply& due) { open(due.total); }),
                                     agent_.guard([this](const protocol::Reply&) { open(1); }));
}

void LoginBonusPanel::open(int today) {
  // Keeps the day within the calendar, as it picks node names and places: a total of 0 becomes 1,
  // and 9 becomes 7.
  today_ = std::clamp(today, 1, kDays);
  layout_ = client_.ui.load("mode_loginreward", agent_);
  // The button stands under today's column: on day 3 it moves 114 * 2 = 228 to the right.
  layout_.get("menu_collect").move({kButtonPitch * (today_ - 1), 0});
  layout_.write("txt_title", "LOGIN BONUS", "mid34white");
  markDays();
  layout_.play(kMotion, "up", movingParts(), [this] { layout_.on(kClaim, [this] { claim(); }); });
}

// On day 3, days 1 and 2 get the tick and a darker flag, day 3 gets the due mark, and days 4 to 7
// get the other flag and are dimmed as a whole. Exactly one of a day's two flags is visible.
void LoginBonusPanel::markDays() const {
  for (int day = 1; day <= kDays; ++day) {
    const DayText& reward = kDayTexts[static_cast<std::size_t>(day - 1)];
    layout_.write(fmt::format("txt_days{}_reward", day), reward.text, reward.style);
    layout_.show(fmt::format("img_ok{}", day), day < today_);
    layout_.show(fmt::format("img_due{}", day), day == today_);
    layout_.show(fmt::format("img_flag{}_c", day), day > today_);
    const kivo::Node flag = layout_.node(fmt::format("img_flag{}_n", day)).setVisible(day <= today_);
    if (day < today_) flag.setBrightness(kCollectedFlag);
    if (day > today_) layout_.node(fmt::format("layer_days{}", day)).setBrightness(kDayToCome);
  }
}

void LoginBonusPanel::claim() const {
  // A second tap must not send a second check-in. The button is not enabled again, because either
  // answer leads to close().
  layout_.get<kivo::Button>(kClaim).setEnabled(false);
  client_.network.checkin.checkin(
      today_, agent_.guard([this](const protocol::Reply& reply) { reply.err ? close() : playCollectEffect(); }));
}

void LoginBonusPanel::playCollectEffect() const {
  client_.sounds.playSound("pool_select_money");
  const kivo::Animation& sheet = client_.engine.animation("res://ani/effect/collcet/collcet.plist");
  const auto effect = kivo::newSpriteWith(layout_.stage(), agent_, sheet, "act");
  // The effect plays over today's reward: on day 3 its x is 132 + 117 * 2 = 366. The days and the
  // button have different pitches.
  effect.setPosition(kFirstDay + kivo::Vec2{kDayPitch * (today_ - 1), 0});
  effect->playAction("act", [this, node = kivo::Node(effect)] {
    node.hide();
    close();
  });
}

void LoginBonusPanel::close() const {
  // The agent is removed and the route's callbacks run only after the panel has slid out.
  layout_.play(kMotion, "down", movingParts(), [this] {
    agent_.remove();
    route_.gc();
    route_.onClose();
  });
}

}  // namespace rozu
