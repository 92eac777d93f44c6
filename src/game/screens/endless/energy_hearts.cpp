/*
 * Shows the player's energy as a row of hearts with a counter, and spends a point from the record.
 * The view reads the record anew on each frame, so spendEnergy only changes the numbers and the
 * row follows. The HeartStart that it returns tells fly where the moving heart sets off.
 */
#include "game/screens/endless/energy_hearts.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/framework/transition.h"
#include "game/client/client.h"
#include "game/dialogs/art_font/art_text.h"
#include "game/net/user_info.h"

namespace rozu {
namespace {

// The moving heart is a piece of its own, numbered one past the row: img_energy6 beside five
// slots.
constexpr int kFlyingHeart = kMaxEnergyPoints + 1;
constexpr base::Seconds kFlightTime = 1;
constexpr int kSecondsPerMinute = 60;

std::string heartName(int slot) { return fmt::format("img_energy{}", slot); }

}  // namespace

// A single bought point does not fill the row; the ordinary points still show.
int heartsShown(const UserInfo& userinfo) { return userinfo.energy_ext > 1 ? kMaxEnergyPoints : userinfo.energy_num; }

std::string energyCounter(const UserInfo& userinfo) {
  if (userinfo.energy_ext != 0) return fmt::format("+{}", userinfo.energy_ext);
  // The order matters: bought points hide the clock, and a clock below zero reads 00:00 even when
  // the row is full.
  if (userinfo.energy_time < 0) return "00:00";
  if (userinfo.energy_num == kMaxEnergyPoints) return "+0";
  const int seconds = static_cast<int>(userinfo.energy_time);
  return fmt::format("{:02}:{:02}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

HeartStart spendEnergy(UserInfo& userinfo) {
  if (userinfo.energy_ext != 0) {
    --userinfo.energy_ext;
    return {};
  }
  if (userinfo.energy_num <= 0) {
    userinfo.energy_num = 0;
    return {.levelWithLastSlot = true};
  }
  // The record's clock goes round even while the row is full, but the refill starts only now.
  if (userinfo.energy_num == kMaxEnergyPoints) userinfo.energy_time = kSecondsPerEnergyPoint;
  // The count drops first: from 5 points to 4 gives slot 1, the leftmost, and from 2 to 1 gives
  // slot 4.
  return {.slot = kMaxEnergyPoints - --userinfo.energy_num};
}

EnergyHearts::EnergyHearts(Client& client, base::Agent agent, kivo::Layout layout)
    : client_(client), agent_(std::move(agent)), layout_(std::move(layout)) {
  update_EnergyView();
  agent_.onFrame([this](base::Seconds, base::Seconds) { update_EnergyView(); });
}

void EnergyHearts::update_EnergyView() {
  const int empty = kMaxEnergyPoints - heartsShown(client_.userinfo);
  for (int slot = 1; slot <= kMaxEnergyPoints; ++slot) layout_.show(heartName(slot), slot > empty);

  std::string counter = energyCounter(client_.userinfo);
  // The check runs on each frame, but the words are set again only when the text differs.
  if (counter == counter_) return;
  counter_ = std::move(counter);
  client_.artText.setWords(layout_.node("layer_cd"), counter_, glyphs::energyClock());
}

void EnergyHearts::fly(const HeartStart& start, const kivo::Node& target, std::function<void()> onArrival) const {
  const kivo::Node heart = layout_.node(heartName(kFlyingHeart)).show();
  const kivo::Vec2 home = heart.position();
  kivo::Vec2 from = layout_.get(heartName(start.slot.value_or(kFlyingHeart))).getPosition();
  if (start.levelWithLastSlot) from.y = layout_.get(heartName(kMaxEnergyPoints)).getPosition().y;
  // The target may hang under another parent, so its place goes through screen coordinates into
  // those of the heart's parent.
  const kivo::Vec2 to = heart.parent().screenToLocal(target.localToScreen());
  heart.setPosition(from);
  kivo::transition::move(agent_, heart, kFlightTime, from, to,
                         [agent = agent_, heart, home, onArrival = std::move(onArrival)]() mutable {
                           heart.setPosition(home);
                           agent.setTimeout(0, [heart, onArrival = std::move(onArrival)] {
                             heart.hide();
                             onArrival();
                           });
                         });
}

}  // namespace rozu
