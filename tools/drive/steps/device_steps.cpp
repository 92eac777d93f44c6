#include <algorithm>

#include "base/disk.h"
#include "drive/steps.h"
#include "game/update/revision_index.h"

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

/// As a bad disk or a garbling server would leave it: the same length, but none of it in its place. A copy that was
/// downloaded keeps its record; one made from the package's is recorded as newer than that, as a download would be, so
/// that the next start keeps it.
void garbleDownload(Rig& rig, const Step& step) {
  const rozu::AppOptions& options = optionsBeforeStart(rig);
  const std::filesystem::path copy = options.storage / "cache2" / step.text;
  std::optional<std::string> bytes = base::readFile(copy);
  const bool downloaded = bytes.has_value();
  if (!bytes) bytes = base::readFile(options.package / step.text);
  if (!bytes) throw Failure("there is no such file, downloaded or in the package");
  std::ranges::reverse(*bytes);
  std::filesystem::create_directories(copy.parent_path());
  base::Disk disk;
  if (disk.write(copy, *bytes, base::Access::Everyone)) throw Failure("cannot write the copy");
  if (downloaded) return;

  const auto shipped = rozu::parseIndex(base::readFile(options.package / "local.index").value_or(""));
  const auto revision = shipped && shipped->contains(step.text) ? shipped->at(step.text) : 0;
  const std::filesystem::path journal = options.storage / "cache2" / "local.index.tmp";
  const std::string lines = base::readFile(journal).value_or("") + rozu::formatIndexLine(step.text, revision + 1);
  if (disk.write(journal, lines, base::Access::Everyone)) throw Failure("cannot write the journal");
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
  steps.add("garble-download PATH",
            "From the next start the downloaded copy of a package file is garbled, as long as before", garbleDownload);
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
