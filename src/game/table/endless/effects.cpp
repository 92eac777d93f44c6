/*
 * Plays the keyframe effects and combo sounds of an endless table. One-off effects are built at a
 * stage position and played once, whereas the combo banner is a single action made at construction
 * and replayed. The gift marker stays in a member so that it can be removed later.
 */
#include "game/table/endless/effects.h"

#include <algorithm>
#include <array>
#include <memory>

#include <fmt/format.h>

#include "engine/framework/engine.h"
#include "engine/ui/ui.h"
#include "game/client/client.h"
#include "game/dialogs/art_font/art_text.h"
#include "game/shell/sounds.h"
#include "game/table/balls/pocketing.h"
#include "game/table/endless/ball_classes.h"

namespace rozu::endless {
namespace {

/// The counts from which the second, third and fourth combo sounds play.
constexpr std::array kComboSteps{5, 8, 10};
constexpr int kPassesBeforeAGiftPays = 2;

std::string comboSound(int count) {
  // Counts the steps reached: a combo of 4 gives sound 1, 5 gives 2, 8 gives 3, and 10 or more
  // gives 4.
  const auto steps = std::ranges::count_if(kComboSteps, [count](int step) { return count >= step; });
  return fmt::format("challenge_ingame_combo{}", steps + 1);
}

// A combo of 1 plays at 0.2, and 9 or more at full volume.
double comboVolume(int count) { return std::min((count + 1) / 10.0, 1.0); }

}  // namespace

std::string effectTable(std::string_view name) { return fmt::format("ani/effect/actiongroup/{}", name); }

Effects::Effects(Client& client, base::Agent agent, kivo::Layout screen)
    : client_(client),
      agent_(std::move(agent)),
      screen_(std::move(screen)),
      combo_(client.engine, agent_, client.engine.keyframes(effectTable("combo")), screen_.symbols()) {}

kivo::Effect Effects::build(std::string_view name, StagePoint position) const {
  kivo::Effect effect = client_.ui.effect(effectTable(name), screen_.node("layer_action"), agent_);
  effect.layout().root().setPosition(position);
  return effect;
}

void Effects::playAction(std::string_view name, StagePoint position) const {
  if (!name.empty()) build(name, position).playOnce(kEffectAction);
}

void Effects::announceCombo(int count) const {
  client_.sounds.playSound(comboSound(count), comboVolume(count));
  client_.artText.setArGTText_combo(screen_.node("txt_combo_num"), std::to_string(count));
  combo_.playAction(kEffectAction);
}

void Effects::markGift(int pocket, std::function<void()> onHighlighted) {
  // `gift_` holds one marker, so the former one goes before its handle is overwritten.
  clearGift();
  gift_ = build(kGiftSpawn.effect, pocketCentre(pocket));
  // The count is shared, so copies of the callback go on from the same number. Testing for
  // equality makes `onHighlighted` run on the second pass alone, however long the marker keeps
  // playing.
  gift_.playAction(kEffectAction, [passes = std::make_shared<int>(), onHighlighted = std::move(onHighlighted)] {
    if (++*passes == kPassesBeforeAGiftPays) onHighlighted();
  });
}

}  // namespace rozu::endless
