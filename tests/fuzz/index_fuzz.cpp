// The update index that the content server publishes, and the journal of what is installed.
#include "fuzz.h"
#include "game/update/revision_index.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::bytesOf(data, size);
  if (const auto index = rozu::parseIndex(text)) {
    fuzz::check(rozu::parseIndex(rozu::formatIndex(*index)) == index, "an index that does not read back");
  }
  const rozu::RevisionIndex journal = rozu::parseJournal(text);
  std::string written;
  for (const auto& [path, revision] : journal) written += rozu::formatIndexLine(path, revision);
  fuzz::check(rozu::parseJournal(written) == journal, "a journal that does not read back");
  for (const auto& entry : journal) static_cast<void>(rozu::isSafeIndexPath(entry.first));
  return 0;
}
