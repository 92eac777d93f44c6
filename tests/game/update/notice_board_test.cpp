/*
 * Offers one device a sequence of notice revisions and checks which of them are reported as new.
 */
#include "game/update/notice_board.h"

#include <gtest/gtest.h>

#include "engine/host/files.h"
#include "game/shell/settings.h"
#include "support/device_storage.h"
#include "support/fake_content.h"

namespace rozu {
namespace {

TEST(NoticeBoard, ReportsEachNewerNoticeOnceButNotTheFirst) {
  const support::DeviceStorage device;
  kivo::Files files(device.package(), device.storage());
  support::FakeContent content;
  const Settings settings{.updateUrl = std::string(support::FakeContent::kUrl)};

  struct Check {
    const char* offered;
    bool isNew;
  };
  // The rounds share one device, so their order matters: 10 is news after 9 although it sorts
  // before it as text, and 9 after 10 is not.
  const std::vector<Check> checks = {{"9\n", false}, {"9\n", false},   {"10\n", true}, {"10\n", false},
                                     {"9\n", false}, {nullptr, false}, {"b", true},    {"a", false}};
  for (const Check& check : checks) {
    content.down = check.offered == nullptr;
    if (!content.down) content.files["notice-board/index.rev"] = check.offered;
    // Starts empty, which equals neither true nor false, so a callback that never comes fails the
    // check too.
    std::optional<bool> answer;
    checkNoticeBoard(content, files, settings, [&](bool isNew) { answer = isNew; });
    content.answerAll();
    EXPECT_EQ(answer, check.isNew) << "check " << &check - checks.data();
  }
}

}  // namespace
}  // namespace rozu
