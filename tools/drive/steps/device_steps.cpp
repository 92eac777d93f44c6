#include <algorithm>

#include <fmt/format.h>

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

/// Leaves `bytes` in the download cache as the copy of a package file, recorded as newer than the package's, as a
/// download would be, so that the next start keeps it. The file need not be in the package: a download may bring a
/// new one.
void storeDownload(const rozu::AppOptions& options, const std::string& path, const std::string& bytes) {
  const std::filesystem::path copy = options.storage / "cache2" / path;
  std::filesystem::create_directories(copy.parent_path());
  base::Disk disk;
  if (disk.write(copy, bytes, base::Access::Everyone)) throw Failure("cannot write the copy");

  const auto shipped = rozu::parseIndex(base::readFile(options.package / "local.index").value_or(""));
  const auto revision = shipped && shipped->contains(path) ? shipped->at(path) : 0;
  const std::filesystem::path journal = options.storage / "cache2" / "local.index.tmp";
  const std::string lines = base::readFile(journal).value_or("") + rozu::formatIndexLine(path, revision + 1);
  if (disk.write(journal, lines, base::Access::Everyone)) throw Failure("cannot write the journal");
}

void download(Rig& rig, const Step& step) {
  const std::optional<std::string> bytes = base::readFile(step.folder / step.word(1));
  if (!bytes) throw Failure(fmt::format("there is no {} beside the scenario", step.word(1)));
  storeDownload(optionsBeforeStart(rig), step.word(0), *bytes);
}

/// As a bad disk or a garbling server would leave it: the same length, but none of it in its place.
void garbleDownload(Rig& rig, const Step& step) {
  const rozu::AppOptions& options = optionsBeforeStart(rig);
  std::optional<std::string> bytes = base::readFile(options.storage / "cache2" / step.text);
  if (!bytes) bytes = base::readFile(options.package / step.text);
  if (!bytes) throw Failure("there is no such file, downloaded or in the package");
  std::ranges::reverse(*bytes);
  storeDownload(options, step.text, *bytes);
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
  steps.add("download PATH FILE",
            "From the next start the phone holds a downloaded copy of a package file, or of a new one: FILE beside the "
            "scenario",
            download);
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
