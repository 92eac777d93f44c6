/*
 * Steps that prepare a device, start and stop its game, and steer the clock. What is set up here
 * goes into the device's options, which is refused while its game runs, since those options count
 * from the next start. The steps that check file reads work the other way round: they need a
 * running game and start one if there is none.
 */
#include <algorithm>
#include <functional>
#include <map>
#include <mutex>

#include <fmt/format.h>

#include "base/disk.h"
#include "drive/steps.h"
#include "game/update/revision_index.h"

namespace drive {
namespace {

constexpr std::string_view kPackage = "res://";

// Every step that changes a start option goes through here, so that a scenario fails at once
// instead of changing options under a running game.
rozu::AppOptions& optionsBeforeStart(Rig& rig) {
  if (rig.device().app) throw Failure("this step must come before the game starts, or after quit");
  return rig.device().options;
}

void setOs(Rig& rig, const Step& step) {
  const auto os = kivo::osFromName(step.text);
  if (!os) throw Failure("there is no such platform");
  optionsBeforeStart(rig).host.os = *os;
  // This replaces the whole set of switches, so a "debug" step has to come after "os" to have an
  // effect.
  optionsBeforeStart(rig).debugcfg = rozu::DebugSwitches::forOs(step.text);
}

/// As a bad disk or a garbling server would leave it: the same length, but none of it in its place. A copy that was
/// downloaded keeps its record; one made from the package's is recorded as newer than that, as a download would be, so
/// that the next start keeps it.
void garbleDownload(Rig& rig, const Step& step) {
  // Asked for first, so that a running game is refused before any file is touched.
  const rozu::AppOptions& options = optionsBeforeStart(rig);
  const std::filesystem::path copy = options.storage / "cache2" / step.text;
  std::optional<std::string> bytes = base::readFile(copy);
  // Must be noted before the package's file is read into the same variable, since it decides below
  // whether a record is needed.
  const bool downloaded = bytes.has_value();
  if (!bytes) bytes = base::readFile(options.package / step.text);
  if (!bytes) throw Failure("there is no such file, downloaded or in the package");
  // Reversing keeps the length, so a check of the size alone does not notice the change.
  std::ranges::reverse(*bytes);
  // A file that was never downloaded may have no folder in the cache yet.
  std::filesystem::create_directories(copy.parent_path());
  base::Disk disk;
  if (disk.write(copy, *bytes, base::Access::Everyone)) throw Failure("cannot write the copy");
  if (downloaded) return;

  const auto shipped = rozu::parseIndex(base::readFile(options.package / "local.index").value_or(""));
  // Without a readable index or an entry in it, the shipped revision counts as 0, and the copy is
  // recorded as 1. A file shipped at revision 7 is recorded as 8.
  const auto revision = shipped && shipped->contains(step.text) ? shipped->at(step.text) : 0;
  const std::filesystem::path journal = options.storage / "cache2" / "local.index.tmp";
  // The journal is written whole, so its earlier lines are read and put in front of the new one.
  // Otherwise the records of other downloads would be lost.
  const std::string lines = base::readFile(journal).value_or("") + rozu::formatIndexLine(step.text, revision + 1);
  if (disk.write(journal, lines, base::Access::Everyone)) throw Failure("cannot write the journal");
}

/// The package's files of those names that the running game has read, with how many times.
std::map<std::string, int> readsOf(Rig& rig, const std::function<bool(std::string_view uri)>& wanted) {
  (void)rig.client();
  // The line above starts the game if need be, and the counts are looked up only after that.
  ReadCounts& reads = *rig.device().reads;
  // Held until the copy is complete, so that no count changes under the loop. Callers get a map of
  // their own and need no lock.
  const std::scoped_lock hold(reads.lock);
  std::map<std::string, int> found;
  for (const auto& [uri, count] : reads.counts) {
    // The test sees the path without its prefix, but the result is keyed by the full URI.
    if (uri.starts_with(kPackage) && wanted(uri.substr(kPackage.size()))) found.emplace(uri, count);
  }
  return found;
}

void expectReads(Rig& rig, const Step& step) {
  const auto reads = readsOf(rig, [&](std::string_view path) { return path == step.word(0); });
  // The path must match exactly, so there is at most one entry. A file that was never read has
  // none and counts as 0, which lets "expect-reads PATH 0" succeed.
  const int count = reads.empty() ? 0 : reads.begin()->second;
  if (count != step.integer(1)) throw Failure(fmt::format("it was read {} times", count));
}

void expectReadOnce(Rig& rig, const Step& step) {
  std::string again;
  for (const auto& [uri, count] : readsOf(rig, [&](std::string_view path) {
         return std::ranges::any_of(step.words, [&](const std::string& end) { return path.ends_with(end); });
       })) {
    // Collects every offender before failing, so that one run names them all.
    if (count > 1) again += fmt::format(" {} ({} times)", uri, count);
  }
  if (!again.empty()) throw Failure("read more than once:" + again);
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

  steps.add("expect-reads PATH N", "Since it started, the game has read this file of the package N times", expectReads);
  steps.add("expect-read-once END...", "It has read no file of the package whose name so ends more than once",
            expectReadOnce);

  steps.add("run SECONDS", "Lets time pass", [](Rig& rig, const Step& step) { rig.run(step.number(0)); });
  // Only the clock moves, so the game sees the whole jump at its next frame, unlike "run".
  steps.add("skip SECONDS", "Moves the date and time on without a frame",
            [](Rig& rig, const Step& step) { rig.clock().advance(step.number(0)); });
  // Belongs to the rig, not to a device, so it stays in force when another device is selected.
  steps.add("patience SECONDS", "How long the steps that follow may wait (60 at first)",
            [](Rig& rig, const Step& step) { rig.patience = step.number(0); });
}

}  // namespace drive
