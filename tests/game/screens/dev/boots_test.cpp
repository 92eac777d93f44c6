/*
 * Covers two development helpers: the device id that is kept in a file, and the panel of entry
 * buttons. The id test works on a bare file store, while the panel test loads the route in a whole
 * client and measures what stands on the stage.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "app/app.h"
#include "base/disk.h"
#include "base/random.h"
#include "engine/host/files.h"
#include "engine/ui/inspection.h"
#include "engine/ui/widgets/widget.h"
#include "game/screens/dev/boots/bridge_panels.h"
#include "game/screens/dev/boots/device_id.h"
#include "support/paths.h"

namespace rozu {
namespace {

TEST(DeviceId, IsDrawnOnceEvenOverAnEmptyFile) {
  const base::TempDir storage;
  kivo::Files files(storage.path(), storage.path());
  base::Random random(1);
  // A write returns an error, so false means success. The empty file exists but holds no id, which
  // must count the same as having none.
  ASSERT_FALSE(files.write("data://deviceid.dat", ""));

  const std::string id = getDeviceID(files, random);
  EXPECT_GT(std::stoi(id), 0);
  EXPECT_EQ(getDeviceID(files, random), id);
}

TEST(BridgePanel, StandsItsEntriesInColumnsOfFourPlainRectanglesEachAShadeRedderThanTheLast) {
  const base::TempDir storage;
  base::SteppedClock clock;
  App app{{.package = support::buildDir() / "res", .storage = storage.path()}, clock};
  Client& client = app.client();
  client.navigator.load(routes::FacebookPanel{});
  for (int frame = 0; frame < 5; ++frame) client.host.tick();

  std::vector<std::pair<kivo::Box, kivo::Color>> entries;
  for (const kivo::Widget* face : kivo::liveSymbols(client.ui, "img_entry")) {
    entries.emplace_back(kivo::stageBoxOf(*face), face->node().color());
  }
  ASSERT_EQ(entries.size(), 5U);
  // Sorting by x and then y gives column order, so the checks do not depend on the order in which
  // the widgets are found.
  std::ranges::sort(entries, {}, [](const auto& entry) { return std::pair(entry.first.x, entry.first.y); });
  const kivo::Box first = entries[0].first;
  for (int k = 1; const auto& [box, tint] : entries) {
    SCOPED_TRACE(k);
    EXPECT_DOUBLE_EQ(box.width, 400);
    EXPECT_DOUBLE_EQ(box.height, 100);
    // Cells are 402 by 102 apart, a gap of 2 around each rectangle. The fifth entry has (5 - 1) /
    // 4 = 1 and (5 - 1) % 4 = 0, so it heads the second column.
    EXPECT_DOUBLE_EQ(box.x - first.x, 402 * ((k - 1) / 4));
    EXPECT_DOUBLE_EQ(box.y - first.y, 102 * ((k - 1) % 4));
    // `k` advances here, so the position checks must come before this line. Red runs 0.2, 0.4 and
    // so on up to 1.0 for the fifth entry.
    EXPECT_NEAR(tint.r, std::min(1.0, 0.2 * k++), 1e-9);
    EXPECT_NEAR(tint.g, 0.2, 1e-9);
    EXPECT_NEAR(tint.b, 0.2, 1e-9);
  }
  int buttons = 0;
  for (const kivo::LiveButton& button : kivo::liveButtons(client.ui)) {
    if (button.symbol != "bt_entry") continue;
    ++buttons;
    EXPECT_DOUBLE_EQ(button.stageBox.width, 400);
    EXPECT_DOUBLE_EQ(button.stageBox.height, 100);
  }
  EXPECT_EQ(buttons, 5);
}

}  // namespace
}  // namespace rozu
