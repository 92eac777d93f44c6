/*
 * Registers the `monkey` step, which plays at random for a given game time. A failed play first
 * logs its summary and last actions and is then rethrown, so the step still fails.
 */
#include "base/log.h"
#include "drive/monkey.h"
#include "drive/steps.h"

namespace drive {

void addMonkeySteps(Steps& steps) {
  steps.add("monkey SECONDS [SEED]",
            "Taps, drags, presses back, pauses and cuts links at random for this much game time, checking that the "
            "game settles and that the chips add up",
            [](Rig& rig, const Step& step) {
              // A second word replaces the rig's seed: `monkey 60 5` plays with 5, `monkey 60`
              // with the option.
              const std::uint64_t seed = step.words.size() > 1 ? step.integer(1) : rig.options().seed;
              Monkey monkey(rig, seed);
              try {
                monkey.play(step.number(0));
              } catch (const Failure&) {
                base::log("monkey: {}\nIts last actions, at seconds of game time:\n{}", monkey.summary(),
                          monkey.lastActions());
                throw;
              }
              base::log("monkey: {}", monkey.summary());
            });
}

}  // namespace drive
