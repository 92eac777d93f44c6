/*
 * Drives a client through a rig to check when the rating prompt comes back and which answer ends
 * it, moving the rig's clock by hand. Quitting the client between checks shows that the answer
 * outlives a run.
 */
#include "game/client/rate_us.h"

#include <gtest/gtest.h>

#include "base/disk.h"
#include "drive/sight.h"
#include "drive/steps.h"
#include "game/net/user_info.h"
#include "game/shell/record.h"
#include "support/paths.h"

namespace rozu {
namespace {

class RateUsTest : public testing::Test {
 protected:
  void enterLobby(int level) {
    rig.quit();
    for (const drive::Step& step : drive::readScenario(support::sourceDir() / "tests/scenarios/include/lobby.steps")) {
      steps.perform(rig, step);
    }
    rig.client().userinfo.level = level;
  }

  /// Meets a rule and, if the prompt comes, gives that answer.
  bool isAsked(const std::string& answer) {
    rig.client().rateUs.check(RateUs::Rule::FriendMatch);
    rig.client().rateUs.checkFlag();
    rig.run(1);
    // Without the prompt, `answer` goes unused.
    if (!drive::findText(rig.client(), "Rate and play with more friends!")) return false;
    steps.perform(rig, {.verb = "tap-text", .text = answer});
    rig.run(1);
    return true;
  }

  void perform(const std::string& verb, const std::string& word) {
    steps.perform(rig, {.verb = verb, .text = word, .words = {word}});
  }

  // Declared before `rig`, so that it outlives the rig, which keeps its data there.
  base::TempDir folder;
  drive::Steps steps;
  drive::Rig rig{
      {.installation = {support::buildDir() / "res", support::buildDir() / "content"}, .dataDir = folder.path()}};
};

TEST_F(RateUsTest, AsksThreeTimesADayTenMinutesApartUntilItGetsAFinalAnswer) {
  enterLobby(5);
  EXPECT_FALSE(isAsked("ASK ME LATER"));

  rig.client().userinfo.level = 6;
  for (int prompt = 1; prompt <= 3; ++prompt) {
    EXPECT_TRUE(isAsked("ASK ME LATER"));
    // 590 s fall short of the ten minutes; 10 s more make 600, so after the third prompt only the
    // day's count can refuse the fourth.
    rig.clock().advance(590);
    EXPECT_FALSE(isAsked("ASK ME LATER"));
    rig.clock().advance(10);
  }
  EXPECT_FALSE(isAsked("ASK ME LATER"));

  rig.clock().advance(86400);
  EXPECT_TRUE(isAsked("NO THANKS"));
  rig.clock().advance(86400);
  enterLobby(6);
  EXPECT_FALSE(isAsked("ASK ME LATER"));
}

TEST_F(RateUsTest, AnAnswerHoldsWhenTheScreenGoesAsTheDialogLeaves) {
  enterLobby(6);
  rig.client().rateUs.check(RateUs::Rule::FriendMatch);
  rig.client().rateUs.checkFlag();
  rig.run(1);
  perform("tap-text", "NO THANKS");
  perform("tap", "btt_globalclub");
  perform("wait-screen", "ui.mode_globalclub");
  EXPECT_EQ(rig.client().record.getpush().num, 2);

  // A day on, neither the ten minutes nor the day's count can hold the prompt back, so the refusal
  // below comes from the answer.
  rig.clock().advance(86400);
  EXPECT_FALSE(isAsked("ASK ME LATER"));
}

}  // namespace
}  // namespace rozu
