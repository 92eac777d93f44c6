/*
 * Shows the lives as icons and plays an effect when the count changes. The new count is stored at
 * once, while the icons catch up when the effect or a timer settles them.
 */
#include "game/screens/endless/life_row.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/ui/ui.h"
#include "game/client/client.h"
#include "game/shell/sounds.h"
#include "game/table/endless/effects.h"
#include "game/table/endless/record.h"

namespace rozu {
namespace {

using endless::kMostLives;

constexpr base::Seconds kLostIconStays = 0.5;

}  // namespace

LifeRow::LifeRow(Client& client, base::Agent agent, kivo::Layout layout, int lives)
    : client_(client), agent_(std::move(agent)), layout_(std::move(layout)) {
  set(lives);
}

void LifeRow::set(int lives) {
  // Drops an effect still under way together with its timer, so that neither settles the row
  // later.
  effectAgent_.remove();
  life_num_ = std::clamp(lives, 0, kMostLives);
  showIcons(life_num_);
}

void LifeRow::changeTo(int lives) {
  const int before = life_num_;
  if (std::clamp(lives, 0, kMostLives) == before) return;
  set(lives);

  const bool gained = life_num_ > before;
  const int slot = std::max(before, life_num_);
  const auto settle = [this] { showIcons(life_num_); };
  // From 3 lives to 2 the third icon stays under its effect for half a second; from 2 to 3 it
  // stays hidden until the effect ends.
  showIcons(gained ? slot - 1 : slot);
  effectAgent_ = agent_.child();
  if (!gained) effectAgent_.setTimeout(kLostIconStays, settle);

  client_.sounds.playSound("challenge_ingame_lifespread");
  const kivo::Node layer = layout_.node(fmt::format("layer_life{}_action", slot));
  client_.ui.effect(endless::effectTable(gained ? "lifeappear" : "lifedisappear"), layer, effectAgent_)
      .playOnce(endless::kEffectAction, settle);
}

void LifeRow::showIcons(int count) const {
  for (int slot = 1; slot <= kMostLives; ++slot) layout_.show(fmt::format("life{}", slot), slot <= count);
}

}  // namespace rozu
