/*
 * Starts a timed event when the director has entered a screen and ends it when that screen is
 * about to be left.
 */
#include "engine/framework/extras/flurry_ex.h"

#include "engine/framework/director.h"

namespace kivo {

FlurryEx::FlurryEx(Director& director, FlurryAgent& flurry)
    : entering_(director.enterModule.add(
          [this, &flurry](std::string_view screen, const base::Agent&) { flurry.logTimedEvent(screen, args); })),
      leaving_(director.leavingModule.add([this, &flurry](std::string_view screen, const base::Agent&) {
        // Leaving comes before the next screen is built, so arguments set during that building
        // survive until its own event.
        args.clear();
        flurry.endTimedEvent(screen);
      })) {}

}  // namespace kivo
