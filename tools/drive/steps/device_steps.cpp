#include "drive/steps.h"

namespace drive {
namespace {

rozu::AppOptions& optionsBeforeStart(Rig& rig) {
  if (rig.device().app) throw Failure("this step must come before the game starts, or after quit");
  return rig.device().options;
}

void setOs(Rig& rig, const Step& step) {
  const auto os = kivo::osFromName(step.text);
  if (!os) throw Failure("there is no such platform");
  optionsBeforeStart(rig).host.os = *os;
  optionsBeforeStart(rig).debugcfg = rozu::DebugSwitches::forOs(step.text);
}

void restart(Rig& rig, const Step& /*step*/) {
  rig.quit();
  rig.client();
}

}  // namespace

void addDeviceSteps(Steps& steps) {
  steps.add("device NAME", "Acts on this player's phone from now on; the first is \"player\"",
            [](Rig& rig, const Step& step) { rig.select(step.word(0)); });
  steps.add("size WxH", "The view's size, from the next start",
            [](Rig& rig, const Step& step) { optionsBeforeStart(rig).host.viewSize = rozu::parseViewSize(step.text); });
  steps.add("os NAME", "Android, iOS or win32, from the next start", setOs);
  steps.add("debug SWITCH[=VALUE]", "A developer switch, from the next start",
            [](Rig& rig, const Step& step) { optionsBeforeStart(rig).debugcfg.set(step.text); });
  steps.add("entry [NAME]", "A developer's script or a screen to start with, from the next start",
            [](Rig& rig, const Step& step) { optionsBeforeStart(rig).entry = step.text; });
  steps.add("start", "Starts the game, as any step that needs it does", [](Rig& rig, const Step&) { rig.client(); });
  steps.add("quit", "Ends the game; its files stay", [](Rig& rig, const Step&) { rig.quit(); });
  steps.add("restart", "quit, then start", restart);
  steps.add("pause", "Sends the game to the background",
            [](Rig& rig, const Step&) { rig.client().host.setActive(false); });
  steps.add("resume", "Brings it back", [](Rig& rig, const Step&) { rig.client().host.setActive(true); });
  steps.add("wait-exit", "Until the game has ended itself",
            [](Rig& rig, const Step&) { rig.waitFor("the game to end", [&] { return rig.client().host.exiting(); }); });

  steps.add("run SECONDS", "Lets time pass", [](Rig& rig, const Step& step) { rig.run(step.number(0)); });
  steps.add("skip SECONDS", "Moves the date and time on without a frame",
            [](Rig& rig, const Step& step) { rig.clock().advance(step.number(0)); });
  steps.add("patience SECONDS", "How long the steps that follow may wait (60 at first)",
            [](Rig& rig, const Step& step) { rig.patience = step.number(0); });
}

}  // namespace drive
