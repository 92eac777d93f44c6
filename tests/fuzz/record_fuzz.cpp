// The files that the game keeps on the device, which anything on the device may have damaged.
#include "base/disk.h"
#include "engine/host/files.h"
#include "fuzz.h"
#include "game/shell/record.h"
#include "game/shell/record_table.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::bytesOf(data, size);
  if (const auto table = rozu::RecordTable::parse(text)) {
    const std::string written = table->serialise();
    const auto again = rozu::RecordTable::parse(written);
    // The second text is compared with the first, not with the input, which may be written
    // differently and still parse.
    fuzz::check(again && again->serialise() == written, "a record that does not read back");
  }

  // The folder outlasts the run, but all four files are overwritten before the record reads them,
  // so no earlier input shows through.
  static const base::TempDir folder;
  for (const char* name : {"config.dat", "auth.dat", "school.dat", "guide.dat"})
    fuzz::putFile(folder.path() / "data" / name, text);
  kivo::Files files(folder.path() / "res", folder.path() / "data");
  const rozu::Record record(files);
  static_cast<void>(record.getGuestAuth());
  return 0;
}
