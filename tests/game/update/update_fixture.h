#pragma once

#include "game/shell/settings.h"
#include "game/update/updater.h"
#include "support/device_storage.h"
#include "support/fake_content.h"

namespace rozu {

using Names = std::vector<std::string>;

/// A device with its content server.
struct UpdateFixture {
  /// Ships what the server offers now, but for the pack files.
  void buildPackage(Revision revision) {
    RevisionIndex shipped{{"ruvedirido.idx", revision}};
    for (const auto& [path, itsRevision] : content.index) {
      if (path.starts_with("extraRes/")) continue;
      shipped[path] = itsRevision;
      device.ship(path, support::FakeContent::contentOf(path, itsRevision));
    }
    device.ship("ruvedirido.idx", formatIndex(content.index));
    device.ship("local.index", formatIndex(shipped));
  }

  /// Starts the game and updates once.
  UpdateError run(kivo::Files& through, UpdateArgs args = {}) {
    content.asked.clear();
    Updater updater(through, content, settings);
    std::vector<UpdateError> results;
    updater.update(std::move(args), [&](const UpdateError& error) { results.push_back(error); });
    settle(through);
    EXPECT_EQ(results.size(), 1U);
    return results.at(0);
  }
  UpdateError run(UpdateArgs args = {}) { return run(files, std::move(args)); }

  /// Answers every request and lets the disk finish, until nothing is left to do.
  void settle(kivo::Files& through) {
    for (bool busy = true; busy;) {
      busy = false;
      while (content.answerOne()) busy = true;
      if (through.settleWrites()) busy = true;
    }
  }
  void settle() { settle(files); }

  support::DeviceStorage device;
  kivo::Files files{device.package(), device.storage()};
  support::FakeContent content;
  Settings settings{.updateUrl = std::string(support::FakeContent::kUrl)};
};

}  // namespace rozu
