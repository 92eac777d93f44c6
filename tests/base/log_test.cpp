/*
 * Checks log lines through a tap that collects them, and how a lasting failure is cut down to one
 * line at its start and one at its end.
 */
#include "base/log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace base {
namespace {

// Time stands still until a test moves `seconds`.
class FrozenClock : public SteadyClock {
 public:
  [[nodiscard]] double elapsed() const override { return seconds; }
  double seconds = 0;
};

TEST(Log, AStampedLineBeginsWithItsTimeWhileTheTapHearsItBare) {
  std::vector<std::string> tapped;
  tapLog([&](std::string_view line) { tapped.emplace_back(line); });
  stampLogLines();
  testing::internal::CaptureStderr();
  warn("[server] {} {}", "one", 1);
  const std::string printed = testing::internal::GetCapturedStderr();
  // The tap holds a reference to the local `tapped`, so it must be taken off before the test ends.
  tapLog({});
  EXPECT_THAT(printed, testing::MatchesRegex(R"(20[0-9][0-9]-[01][0-9]-[0-3][0-9] [0-2][0-9]:[0-5][0-9]:[0-6][0-9]\.)"
                                             R"([0-9][0-9][0-9] Warning: \[server\] one 1)"
                                             "\n"));
  EXPECT_EQ(tapped, std::vector<std::string>{"Warning: [server] one 1"});
}

TEST(Log, ARepeatedFailureIsToldWhenItBeginsAndWhenItEnds) {
  FrozenClock clock;
  std::vector<std::string> tapped;
  tapLog([&](std::string_view line) { tapped.emplace_back(line); });
  RepeatedFailure settling(clock, "[match] match 3 of club 1");
  // Success with no failure before it says nothing.
  settling.succeeded();
  // 40 tries of 0.25 s make the 10.0 s reported: the span runs from the first failure to the
  // success, not to the last failure at 9.75 s.
  for (int tick = 0; tick < 40; ++tick) {
    settling.failed("disk full");
    clock.seconds += 0.25;
  }
  EXPECT_TRUE(settling.isFailing());
  settling.succeeded();
  settling.succeeded();
  settling.failed("disk full again");
  tapLog({});
  EXPECT_EQ(tapped, (std::vector<std::string>{
                        "Warning: [match] match 3 of club 1 failed, and is tried again until it works: disk full",
                        "[match] match 3 of club 1 works again, after 10.0 s and 40 failed tries",
                        "Warning: [match] match 3 of club 1 failed, and is tried again until it works: disk full again",
                    }));
}

}  // namespace
}  // namespace base
