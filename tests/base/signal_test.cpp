/*
 * Checks that a signal copes with what its listeners do to it while it fires.
 */
#include "base/signal.h"

#include <string>

#include <gtest/gtest.h>

namespace base {
namespace {

TEST(Signal, ListenersMayAddCancelAndFireAgainWhileItFires) {
  Signal<int> signal;
  std::string trace;
  Connection victim;
  signal.addOnce([&](int) {
    victim.cancel();
    signal.add([&](int value) { trace += "new" + std::to_string(value) + " "; });
    signal(2);
  });
  victim = signal.add([&](int) { trace += "victim "; });
  signal.add([&](int value) { trace += "old" + std::to_string(value) + " "; });

  signal(1);
  // The inner firing reaches `new`, added just before it; the outer one, already under way, does
  // not, and the one-time listener runs once.
  EXPECT_EQ(trace, "old2 new2 old1 ");
}

TEST(Signal, AListenerMayDestroyIt) {
  auto signal = std::make_unique<Signal<>>();
  std::string trace;
  // `word` lives in the listener, which must outlast the signal it destroys.
  const Connection first = signal->add([&, word = std::string(40, 'x')] {
    signal.reset();
    trace = word;
  });
  signal->add([&] { trace = "too late"; });

  (*signal)();
  EXPECT_EQ(trace, std::string(40, 'x'));
  EXPECT_FALSE(first.active());
}

}  // namespace
}  // namespace base
