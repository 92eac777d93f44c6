/*
 * Answers each potted ball with an effect at the pocket it fell into. Both effects of each pocket
 * are built hidden in the constructor and reused for every shot. The game's collision event feeds
 * `onDrop`, which reads the judging step for the current hit and picks `refuse`, `cheer` or
 * nothing.
 */
#include "game/screens/lessons/pocket_effects.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/ui/ui.h"
#include "game/client/client.h"
#include "game/screens/lessons/step_marks.h"
#include "game/shell/sounds.h"
#include "game/table/pool_challenge.h"

namespace rozu {
namespace {

/// Until the ball has sunk.
constexpr base::Seconds kCheerDelay = 0.3;

}  // namespace

PocketEffects::PocketEffects(Client& client, kivo::Layout layout, PoolChallenge& game)
    : client_(client), layout_(std::move(layout)), game_(game) {
  for (std::size_t pocket = 0; pocket < pockets_.size(); ++pocket) {
    const auto build = [&](std::string_view table) {
      kivo::Effect effect =
          client_.ui.effect(table, layout_.node(fmt::format("layer_pocket{}", pocket)), game_.agent());
      effect.layout().root().hide();
      return effect;
    };
    pockets_[pocket] = {build("ani/effect/school_actiongroup/school_actiongroup_goal"),
                        build("ani/effect/school_actiongroup/school_actiongroup_forbidgoal")};
  }
  game_.agent().listen(game_.ev.collision, [this](const physics::Step& step) {
    for (const physics::Pocketing& drop : step.potted) onDrop(drop);
  });
}

void PocketEffects::onDrop(const physics::Pocketing& drop) {
  const JudgeStep* step = game_.gamecfg().judgeStep(game_.rule().hit());
  // A step without a list of balls to pot gets no reaction at all, not even at a locked pocket.
  if (step == nullptr || !step->inball) return;
  // The lock is tested first, so the right ball in a locked pocket is refused, not cheered.
  if (std::ranges::count(step->lockhole, drop.pocket) != 0) {
    refuse(drop.pocket);
  } else if (std::ranges::count(*step->inball, drop.ball) != 0) {
    cheer(drop.pocket);
  }
}

void PocketEffects::refuse(int pocket) {
  const kivo::Effect& effect = pockets_.at(static_cast<std::size_t>(pocket)).refusal;
  const kivo::Node lock = layout_.node(StepMarks::lockName(pocket)).hide();
  client_.sounds.playSound("pool_ingame_lock");
  // The capture shows the effect before it starts to play. When it ends, the effect is hidden and
  // the lock picture returns.
  effect.playAction("lockafter", [lock, shown = effect.layout().root().show()] {
    shown.hide();
    lock.show();
  });
}

void PocketEffects::cheer(int pocket) {
  const kivo::Effect& effect = pockets_.at(static_cast<std::size_t>(pocket)).goal;
  if (effect.playing()) return;
  game_.agent().setTimeout(kCheerDelay, [this, &effect] {
    client_.sounds.playSound("pool_ingame_goal");
    effect.playAction("gole_after", [shown = effect.layout().root().show()] { shown.hide(); });
  });
}

}  // namespace rozu
