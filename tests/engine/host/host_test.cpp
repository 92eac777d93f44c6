/*
 * Checks how the host turns display time into fixed ticks, what it reports on going to the
 * background, and which addresses it agrees to open.
 */
#include "engine/host/frame_pacer.h"
#include "host_fixture.h"

namespace kivo {
namespace {

using testing::ElementsAre;

TEST(FramePacer, TicksSixtyTimesASecondOnAnyDisplay) {
  for (const int rate : {30, 50, 60, 75, 144}) {
    FramePacer pacer(0);
    int ticks = 0;
    // Ten seconds give 600 ticks at any rate, through two a frame at 30 Hz and none on many frames
    // at 144 Hz.
    for (int frame = 0; frame < 10 * rate; ++frame) ticks += pacer.takeTicks(static_cast<double>(frame) / rate);
    EXPECT_NEAR(ticks, 600, 2) << rate;
  }
}

TEST(FramePacer, RidesOutJitterAndDropsALongStall) {
  FramePacer pacer(0);
  for (int frame = 0; frame < 100; ++frame) {
    // Frames come at 0.9, 2.1, 2.9 and 4.1 steps. Plain rounding down would give 0 and then 2
    // ticks, where one each is wanted.
    ASSERT_EQ(pacer.takeTicks((frame + (frame % 2 == 0 ? 0.9 : 1.1)) * base::kTickStep), 1) << frame;
  }
  EXPECT_EQ(pacer.takeTicks(100), FramePacer::kMostTicks);
  // The rest of the stall is forgotten, not made up for later.
  EXPECT_EQ(pacer.takeTicks(100.001), 0);
}

TEST_F(HostTest, GoingToTheBackgroundLiftsTheFingerFirst) {
  std::vector<std::string> events;
  host.input().press({1, 1});
  // Added after the press, so that only the lift is noted.
  host.input().touch.add([&](const TouchReport&) { events.emplace_back("up"); });
  host.paused.add([&] { events.emplace_back("paused"); });
  host.resumed.add([&] { events.emplace_back("resumed"); });
  for (const bool active : {true, false, false, true}) host.setActive(active);
  EXPECT_THAT(events, ElementsAre("up", "paused", "resumed"));
}

TEST_F(HostTest, OpensOnlyWebAndMailAddresses) {
  testing::internal::CaptureStderr();
  for (const char* url : {"https://a/", "file:///etc/passwd", "/bin/sh", "--help", "mailto:a@b"}) host.openUrl(url);
  testing::internal::GetCapturedStderr();
  EXPECT_THAT(host.recording().openedUrls, ElementsAre("https://a/", "mailto:a@b"));
}

}  // namespace
}  // namespace kivo
