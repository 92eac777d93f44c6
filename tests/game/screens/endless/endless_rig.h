/*
 * Builds the client that the endless tests share and advances it by frames or by seconds. The
 * members depend on one another in the order of their declaration: the storage must exist before
 * the app, and the packs must be in place before the layout is loaded.
 */
#pragma once

#include <filesystem>

#include "app/app.h"
#include "base/disk.h"
#include "engine/framework/engine.h"
#include "engine/framework/resource_filter.h"
#include "engine/host/host.h"
#include "engine/ui/ui.h"
#include "game/client/client.h"
#include "support/paths.h"

namespace rozu {

/// A whole client without servers that has every pack, showing the layout of the endless table.
struct EndlessRig {
  void tick(int frames = 1) {
    for (int i = 0; i < frames; ++i) client.host.tick();
  }
  // The cast drops a started frame, so a run may last slightly less than asked.
  void run(base::Seconds time) { tick(static_cast<int>(time / base::kTickStep)); }

  base::TempDir storage;
  base::SteppedClock clock;
  App app{{.package = support::buildDir() / "res", .storage = storage.path()}, clock};
  Client& client = withPacks(app.client());
  base::Agent agent = client.host.root().child();
  kivo::Layout layout = client.ui.load("mode_ingamechallenge", agent);

 private:
  Client& withPacks(Client& bare) {
    namespace fs = std::filesystem;
    const fs::path published = support::buildDir() / "content/extraRes";
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(published)) {
      // A published name ends in its revision.
      const fs::path copy = storage.path() / "packs" / file.path().lexically_relative(published);
      // A directory is visited before its contents, so it exists when its files are copied. stem()
      // drops the last extension: a.png.7 is stored as a.png.
      file.is_directory() ? fs::create_directories(copy) : fs::copy_file(file, copy.parent_path() / copy.stem());
    }
    bare.engine.resourceFilter().addFilter(kivo::overrideFilter({"data://packs"}));
    return bare;
  }
};

}  // namespace rozu
