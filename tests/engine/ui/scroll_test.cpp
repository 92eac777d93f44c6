/*
 * Exercises dragging, flinging and wheel scrolling, first on a bare scroll catcher and then on a
 * list of rows. install() routes the catcher's getter and setter to value and path, so a test sees
 * both where scrolling ended and the positions set on the way. A usual case runs pull(), release()
 * and settle() in that order, since the release starts the fling that settle() ticks to its end.
 * Time moves at 60 ticks a second, so expected distances follow from speed and friction.
 */
#include <algorithm>
#include <cstdlib>

#include "engine/ui/inspection.h"
#include "engine/ui/scroll/scroll_list.h"
#include "support/ui_rig.h"

namespace kivo {
namespace {

using support::CcbNode;
using testing::ElementsAre;
using testing::IsEmpty;

class ScrollTest : public testing::Test, public support::UiRig {
 protected:
  Scroll& install(ScrollArgs args) {
    args.getPosition = [this] { return value; };
    args.setPosition = [this](double position) { path.push_back(value = position); };
    return ui.scrollCatcher(agent, std::move(args));
  }
  int settle(const Scroll& scroll) {
    int frames = 0;
    // The limit of 600 ticks, ten seconds, turns a fling that never ends into a failure rather
    // than a hang.
    for (; scroll.flinging() && frames < 600; ++frames) tick();
    EXPECT_FALSE(scroll.flinging());
    return frames;
  }
  /// Moves the value by `distance` at an even pace, and leaves the finger down.
  void pull(double distance, int frames) {
    const Vec2 grip{500, 300};
    // The first step of 15 by 15 turns the press into a drag before the measured path begins, so
    // the value then changes by exactly the distance. Moving on both axes serves a catcher of
    // either axis, and a shrinking coordinate raises the value.
    press(grip - Vec2{15, 15});
    moveTo(grip);
    for (int frame = 1; frame <= frames; ++frame) {
      moveTo(grip - Vec2{distance, distance} * frame / frames);
      tick();
    }
  }

  double value = 0;
  std::vector<double> path;
};

TEST_F(ScrollTest, ASteadyDragFlingsAtFiveTimesItsSpeedUntilFrictionStopsIt) {
  const Scroll& scroll = install({.feel = {.friction = 1000, .maxVelocity = 10}});
  // 100 units in 60 ticks is 100 a second, flung at 500. Friction of 1000 stops that in 0.5
  // seconds, or 30 ticks, after 500 * 0.5 / 2 = 125 more units, so it rests near 225.
  pull(100, 60);
  release();
  EXPECT_DOUBLE_EQ(value, 100);
  EXPECT_NEAR(settle(scroll), 30, 1);
  EXPECT_NEAR(value, 100 + 500 * 0.5 / 2, 5);

  value = 0;
  pull(100, 60);
  tick(20);
  release();
  settle(scroll);
  EXPECT_NEAR(value, 100, 0.2) << "a finger that rested carries no speed";
}

TEST_F(ScrollTest, AListOvershootsAndComesToRestExactlyOnItsBound) {
  Scroll& scroll = install({.axis = Axis::Y, .maxValue = 200, .feel = kListFeel});
  pull(150, 10);
  release();
  settle(scroll);
  EXPECT_GT(std::ranges::max(path), 230);
  EXPECT_LE(std::ranges::max(path), 300);
  EXPECT_EQ(value, 200);

  // From 200 this asks for -400, but the stretch past a bound ends at 100, hence -100.
  pull(-600, 10);
  EXPECT_EQ(value, -100);
  release();
  settle(scroll);
  EXPECT_EQ(value, 0);

  scroll.setMaxValue(5000);
  // The drag alone runs at 900 a second, and the fling is faster still. The cap of 1000 with
  // friction 2000 leaves 250 units of travel, so it rests near 400.
  pull(150, 10);
  release();
  settle(scroll);
  EXPECT_NEAR(value, 150 + 1000.0 * 1000 / (2 * 2000), 10) << "the cap on speed, and the wider range";

  scroll.setMaxValue(-50);
  pull(30, 10);
  release();
  settle(scroll);
  EXPECT_EQ(value, 0) << "content shorter than its window";
}

TEST_F(ScrollTest, ACarouselAlwaysEndsOnTheNextPinInItsDirection) {
  const std::vector<ScrollFeel> feels{
      {.friction = 1700, .pinGravity = 5000, .pinFriction = 1500000, .maxVelocity = 1000},
      {.friction = 2000, .pinGravity = 4500, .pinFriction = 1500, .pinBack = 100, .maxVelocity = 1000},
  };
  for (const ScrollFeel& feel : feels) {
    // The pins are given out of order, yet the reported index counts them sorted: 1100 is page 2,
    // which is 1100 / 550.
    const Scroll& scroll = install({.minValue = -550, .maxValue = 1650, .feel = feel, .pinlist = {1100, 0, 550}});
    std::optional<std::size_t> page;
    scroll.touchNode().evScrollPin.add([&](std::optional<std::size_t> pin) { page = pin; });
    for (const auto& [distance, pin] : {std::pair{3, 1100}, {400, 1100}, {900, 1100}, {-3, 0}, {-500, 0}, {-800, 0}}) {
      for (const int frames : {1, 7, 90}) {
        value = 550;
        pull(distance, frames);
        release();
        settle(scroll);
        EXPECT_EQ(value, pin) << distance << " in " << frames << " frames";
        EXPECT_EQ(page, pin / 550);
      }
    }
    // Without this the next round's catcher would share value with this one, and the listener
    // would outlive the page it refers to.
    scroll.touchNode().remove();
  }
}

TEST_F(ScrollTest, AFlingOutlivesItsStopButNotItsTouchNode) {
  const Scroll& scroll = install({.feel = {.friction = 10}});
  pull(100, 10);
  release();
  scroll.touchNode().stopCatchScroll();
  path.clear();
  tick(3);
  EXPECT_EQ(path.size(), 3U);
  agent.remove();
  tick(3);
  EXPECT_EQ(path.size(), 3U);
}

TEST_F(ScrollTest, ASetterMayEndTheScreenInMidFling) {
  // 1000 units a second is about 17 a tick, so the first position above 120 is still below 140. A
  // larger value would mean that the fling went on after its agent ended.
  install({.feel = kListFeel}).touchNode().evScroll.add([this](double position) {
    if (position > 120) agent.remove();
  });
  pull(100, 10);
  release();
  tick(60);
  EXPECT_LT(value, 140);
}

class ScrollListTest : public ScrollTest {
 protected:
  ScrollListTest() {
    const std::string row =
        layoutFile({CcbNode::button("bt_row").size(400, 100).at(200, 50).text("selector", "NA_row")});
    for (int index = 0; index < 20; ++index) list.addRow(row).on("NA_row", note(std::to_string(index)));
  }

  // Twenty rows of 100 in a window 300 high give a range of 1700. The window covers y from 100 to
  // 400 on the stage.
  ScrollList list{ui, agent, stage, {.window = {100, 100, 400, 300}, .rowHeight = 100}};
};

TEST_F(ScrollListTest, ATapDuringAFlingStopsItAndPressesNoRow) {
  slide({300, 390}, {300, 150});
  release();
  tick(3);
  tap({300, 250});
  const double stoppedAt = list.offset();
  EXPECT_EQ(settle(list.scroll()), 1);
  EXPECT_EQ(list.offset(), stoppedAt);
  EXPECT_THAT(heard, IsEmpty());

  tap({300, 250});
  // The tap lies 150 below the window's top, so a stop at 270 would give 420 / 100, row 4.
  EXPECT_THAT(heard, ElementsAre(std::to_string(static_cast<int>(stoppedAt + 150) / 100)));
}

TEST_F(ScrollListTest, OnlyRowsInTheWindowTakeTouchesAndTheRangeFollowsTheRows) {
  const Node thumb = stage.newNode();
  list.setThumb(thumb, 100, 400);
  list.scrollTo(1e6);
  EXPECT_EQ(list.offset(), 1700);
  EXPECT_EQ(thumb.y(), 400);
  EXPECT_EQ(liveButtons(ui).size(), 3U);
  tap({300, 50});
  tap({300, 150});
  EXPECT_THAT(takeHeard(), ElementsAre("17"));

  const Layout row = list.rows()[17];
  // The row's first callback stays, so "17" is heard again as the row removes itself. With 19 rows
  // the range is 1600, and y 250 then meets index 17, the former row 18.
  row.on("NA_row", [this, row] { list.removeRow(row); });
  tap({300, 150});
  tick();
  tap({300, 250});
  EXPECT_THAT(heard, ElementsAre("17", "18"));
  EXPECT_EQ(list.offset(), 1600);

  list.clear();
  EXPECT_EQ(list.offset(), 0);
  EXPECT_FALSE(thumb.visible());
}

TEST_F(ScrollListTest, TheWheelMovesTheListAsASlideOfItsDistanceWithinTheListsOwnRange) {
  const auto wheel = [this](Vec2 point, int notches) {
    for (int notch = 0; notch < std::abs(notches); ++notch) {
      host.input().scroll(point, notches < 0 ? -1 : 1);
      tick();
    }
  };
  wheel({300, 250}, -3);
  EXPECT_EQ(list.offset(), 3 * kWheelNotch);
  host.input().scroll({300, 250}, 6);
  EXPECT_EQ(list.offset(), -100) << "a quick turn in one frame, as far as a finger could stretch the list";
  settle(list.scroll());
  EXPECT_EQ(list.offset(), 0);

  wheel({300, 250}, -80);
  EXPECT_LE(list.offset(), 1800);
  settle(list.scroll());
  EXPECT_EQ(list.offset(), 1700);
  tap({300, 250});
  EXPECT_THAT(takeHeard(), ElementsAre("18")) << "the wheel presses no row";

  // Beside the list, under a finger that is down, on a locked stage, and behind a filter: nothing moves.
  wheel({300, 50}, 2);
  press({700, 600});
  wheel({300, 250}, 2);
  release();
  stage.lock();
  wheel({300, 250}, 2);
  stage.unlock();
  const base::Connection filter = ui.touchTree().filter({});
  wheel({300, 250}, 2);
  filter.cancel();
  EXPECT_EQ(list.offset(), 1700);

  // Distances are the screen's.
  const Node doubled = stage.newNode().setPosition(500, 0).setScale(2);
  // At scale 2, two notches on the screen come to one notch in the list's own units.
  ScrollList large{ui, agent, doubled, {.window = {0, 0, 200, 300}, .rowHeight = 100}};
  const std::string row = layoutFile({CcbNode::button("bt_row").size(200, 100).at(100, 50)});
  for (int index = 0; index < 20; ++index) large.addRow(row);
  wheel({700, 300}, -2);
  EXPECT_EQ(large.offset(), kWheelNotch);
  EXPECT_EQ(list.offset(), 1700);
}

TEST_F(ScrollTest, TheWheelPassesOverWhatIsNoList) {
  Scroll& list = install({.axis = Axis::Y, .maxValue = 1000, .feel = kListFeel});
  double other = 0;
  const auto catcher = [&](Axis axis, std::vector<double> pins) {
    ScrollArgs args{.axis = axis, .maxValue = 1000, .feel = kListFeel, .pinlist = std::move(pins)};
    args.getPosition = [&] { return other; };
    args.setPosition = [&](double position) { other = position; };
    ui.scrollCatcher(agent, std::move(args));
  };
  // Both catchers are newer than the list, but one runs sideways and the other has pins, so the
  // wheel must pass them by and still reach the list.
  catcher(Axis::X, {});
  catcher(Axis::Y, {0, 500});
  host.input().scroll({400, 300}, -1);
  EXPECT_EQ(value, kWheelNotch);
  EXPECT_EQ(other, 0);

  list.touchNode().stopCatchScroll();
  host.input().scroll({400, 300}, -1);
  EXPECT_EQ(value, kWheelNotch);
  EXPECT_EQ(other, 0);
}

}  // namespace
}  // namespace kivo
