/*
 * Opens modal dialogs from catalogue rows and keeps track of those on the display. Each lives on
 * its own child of `agent_`, whose end takes its plain pointer out of `open_`. As the screen
 * changes, answered dialogs finish, the rest close unless their row says `outlivesScreen`, and
 * survivors are raised over the new stages. Network questions share one dialog, whose callers
 * gather in `networkCallers_` until a button or the back key settles them.
 */
#include "game/dialogs/dialogs.h"

#include <algorithm>
#include <stdexcept>

#include "engine/framework/director.h"
#include "engine/framework/engine.h"
#include "engine/host/host.h"
#include "engine/host/input.h"
#include "engine/ui/ui.h"
#include "game/dialogs/dialog_content.h"
#include "game/shell/data_file.h"
#include "game/shell/routes/boot.h"
#include "game/update/packs.h"

namespace rozu {

Dialogs::Dialogs(DialogEnvironment environment, Tips& tips)
    : environment_(std::move(environment)), tips_(tips), agent_(environment_.ui.engine().root().child()) {
  kivo::Director& director = environment_.ui.engine().director();
  // A dialog that was answered as the screen went keeps the answer, while the screen still lives to hear it.
  agent_.listen(director.leavingModule, [this](std::string_view, const base::Agent&) { finishAnswered(); });
  agent_.listen(director.enteringModule, [this](std::string_view) { closeScreensDialogs(); });
  agent_.listen(director.enterModule, [this](std::string_view, const base::Agent&) { keepSurvivorsInFront(); });
  // A new screen may add stages for some frames yet.
  agent_.onFrame([this](base::Seconds, base::Seconds) { keepSurvivorsInFront(); });
  // A download can wait for later, so the back key gives it up.
  environment_.packs.setRetryPrompt([this](Callback retry, Callback giveUp) {
    openNetworkDialog(DialogId::NoNetwork, std::move(retry), std::move(giveUp), OnBack::GivesUp);
  });
  agent_.listen(environment_.ui.engine().host().input().key, [this](const kivo::KeyReport& key) {
    if (key.down && key.name == kivo::key::kBack) backOutOfNetworkDialog();
  });
}

// The prompt captures `this`, so it must not stay behind in `packs`. `agent_` is declared last and
// so goes first, while `open_` and `networkDialog_` still exist for its end handlers.
Dialogs::~Dialogs() { environment_.packs.setRetryPrompt({}); }

const std::vector<DialogDefinition>& Dialogs::catalogue() {
  if (catalogue_.empty()) {
    catalogue_ =
        readDataFile<decltype(catalogue_)>(environment_.ui.engine().files(), "res://data/config/dialogtip.json");
  }
  return catalogue_;
}

const DialogDefinition& Dialogs::definition(DialogId id) {
  const auto& rows = catalogue();
  const auto row = std::ranges::find(rows, static_cast<int>(id), &DialogDefinition::id);
  if (row == rows.end()) throw std::out_of_range(fmt::format("the catalogue has no dialog {}", static_cast<int>(id)));
  return *row;
}

void Dialogs::open(DialogArgs args) {
  const DialogDefinition& row = definition(args.id);
  const base::Agent agent = agent_.child();
  if (!agent.alive()) return;
  try {
    Dialog& dialog = agent.make<Dialog>(environment_.ui, agent, row, std::move(args));
    open_.push_back(&dialog);
    // Registered before the dialog is filled in, so that a throw from there on also takes the
    // pointer out of `open_`.
    agent.onDestroy([this, &dialog] { std::erase(open_, &dialog); });
    fillDialog(dialog, environment_, tips_);
    dialog.ins();
  } catch (...) {
    // Half a dialog would still swallow every tap.
    agent.remove();
    throw;
  }
}

void Dialogs::openNetworkDialog(DialogId id, Callback ok, Callback cancel, OnBack onBack) {
  if (!networkCallers_) {
    open({.id = id,
          .ok = [this] { answerNetworkCallers(&NetworkCaller::ok); },
          .cancel = [this] { answerNetworkCallers(&NetworkCaller::cancel); }});
    // Set only after `open` has returned: if it throws, the next caller tries again instead of
    // joining a dialog that is not there.
    networkCallers_.emplace();
    networkDialog_ = open_.back();
    networkDialog_->agent().onDestroy([this] { networkDialog_ = nullptr; });
  }
  networkCallers_->push_back({std::move(ok), std::move(cancel), onBack});
}

// `handler` picks `ok` or `cancel`, so both buttons share this. With three callers waiting, OK
// runs their three `ok` handlers in the order they came; an empty one is skipped.
void Dialogs::answerNetworkCallers(Callback NetworkCaller::*handler) {
  // Emptied first, so a retry that fails at once gets a new dialog.
  const NetworkCallers callers = std::exchange(networkCallers_, std::nullopt).value();
  for (const NetworkCaller& caller : callers) {
    if (caller.*handler) (caller.*handler)();
  }
}

void Dialogs::backOutOfNetworkDialog() {
  if (!networkCallers_ || networkDialog_ == nullptr || networkDialog_->leaving()) return;
  NetworkCallers givenUp;
  std::erase_if(*networkCallers_, [&givenUp](NetworkCaller& caller) {
    if (caller.onBack != OnBack::GivesUp) return false;
    givenUp.push_back(std::move(caller));
    return true;
  });
  if (givenUp.empty()) return;
  // With one caller that waits and two that give up, the first stays listed and the dialog stays
  // open. The list is settled before any `cancel` runs, so a handler that asks again does not
  // disturb the loop below.
  if (networkCallers_->empty()) {
    networkCallers_.reset();
    networkDialog_->leave();
  }
  for (const NetworkCaller& caller : givenUp) {
    if (caller.cancel) caller.cancel();
  }
}

void Dialogs::loginError(Callback then) {
  if (!then) then = [this] { environment_.ui.engine().director().load(routes::Relink{}); };
  open({.id = DialogId::LoginFailed, .ok = then, .cancel = then});
}

void Dialogs::finishAnswered() {
  for (Dialog* dialog : std::vector(open_)) {
    // An answer may close other dialogs.
    const bool stillOpen = std::ranges::find(open_, dialog) != open_.end();
    if (stillOpen && !dialog->cfg().outlivesScreen && dialog->leaving()) dialog->finishLeaving();
  }
}

void Dialogs::closeScreensDialogs() {
  // Over a copy, since removing an agent makes its end handler erase from `open_`.
  for (const Dialog* dialog : std::vector(open_)) {
    if (!dialog->cfg().outlivesScreen) dialog->agent().remove();
  }
}

void Dialogs::keepSurvivorsInFront() {
  // Those opened after a survivor stay over it.
  const auto first = std::ranges::find_if(open_, [](const Dialog* dialog) { return dialog->cfg().outlivesScreen; });
  // With a screen's dialog A, a survivor B and a later C, first B and then C are raised: C ends on
  // top and A is left alone.
  for (auto dialog = first; dialog != open_.end(); ++dialog) {
    environment_.ui.bringToFront((*dialog)->stage());
  }
}

}  // namespace rozu
