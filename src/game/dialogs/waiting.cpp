/*
 * Starts the effects shown during a wait and picks a loading hint. The spinners and the connect
 * chip play the same action name from different tables, each under the caller's agent.
 */
#include "game/dialogs/waiting.h"

#include "base/random.h"
#include "engine/ui/ui.h"
#include "game/shell/data_file.h"

namespace rozu {
namespace {

constexpr std::string_view kSpinnerTable = "ani/effect/outgame/updating";
constexpr std::string_view kTurn = "mode1";

}  // namespace

kivo::Effect flower(kivo::Ui& ui, const kivo::Node& father, const base::Agent& agent) {
  kivo::Effect spinner = ui.effect(kSpinnerTable, father, agent);
  spinner.playAction(kTurn);
  return spinner;
}

void flowerOnce(kivo::Ui& ui, const kivo::Node& father, const base::Agent& agent) {
  ui.effect(kSpinnerTable, father, agent).playOnce(kTurn);
}

ConnectDialog::ConnectDialog(kivo::Ui& ui, const base::Agent& agent)
    : effect_(ui.effect("ani/effect/outgame/connecting", agent)) {
  // The timer hangs on the effect's own agent and holds a copy of the handle, not `this`, so it
  // does not depend on this object staying in place.
  effect_.playAction(kTurn);
  // A third of a turn maps the chip's six spots onto each other, so starting over each second does not show.
  effect_.agent().setInterval(1, [effect = effect_] { effect.playAction(kTurn); });
}

void ConnectDialog::leave() const {
  if (!effect_.alive()) return;
  // Removed before `clean` runs, so a `leave` from inside it returns at once.
  effect_.remove();
  if (clean) clean();
}

std::string loadingHint(const kivo::Files& files, base::Random& random) {
  const auto hints = readDataFile<std::vector<std::string>>(files, "res://data/tips/loadingtip.json");
  return hints.empty() ? std::string() : random.pick(hints);
}

}  // namespace rozu
