#include "drive/monkey.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "base/disk.h"
#include "drive/scenario.h"
#include "drive/steps.h"
#include "support/paths.h"

namespace drive {
namespace {

class MonkeyCheck : public testing::Test {
 protected:
  void play(const std::string& lines) {
    const std::filesystem::path file = folder.path() / "lines.scenario";
    ASSERT_FALSE(base::Disk().replace(file, lines));
    for (const Step& step : readScenario(file)) steps.perform(rig, step);
  }

  base::TempDir folder;
  Steps steps;
  Rig rig{{.installation = {support::buildDir() / "res", support::buildDir() / "content"},
           .dataDir = folder.path(),
           .outDir = folder.path()}};
};

// "monkey 0" is its check alone, on every device.
TEST_F(MonkeyCheck, AnswersADialogThatHoldsTheBalancesBackAndStillFailsOnADifference) {
  // The server ends the match of a phone that has slept too long, and takes its stake at once; the phone learns of it
  // only once "YOU HAVE LEFT" has been answered.
  play(fmt::format("include {} 1\n",
                   (support::sourceDir() / "tests/scenarios/match/include/two_at_a_table.steps").string()) +
       "device rival\ncut-link\npause\ndevice player\npatience 120\nwait-text Your opponent has left\n"
       "wait-no-screen ui.mode_ingame\ndevice rival\nresume\nwait-text YOU HAVE LEFT\nexpect-account gold 19900\n"
       "expect-record gold 20000\nmonkey 0\nexpect-no-text YOU HAVE LEFT\nexpect-record gold 19900");

  // A difference that no answer mends still fails, with a dialog in front or without.
  for (const char* dialog : {"dialog 4409\nwait-text YOU HAVE LEFT\n", ""}) {
    SCOPED_TRACE(dialog);
    play(std::string(dialog) + "account gold=1");
    EXPECT_THAT([this] { play("monkey 0"); },
                testing::ThrowsMessage<Failure>(testing::HasSubstr("gold is 19900 in the game and 1 on the server")));
    play("account gold=19900");
  }
}

}  // namespace
}  // namespace drive
