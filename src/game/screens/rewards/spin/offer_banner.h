#pragma once

#include "engine/ui/layout/layout.h"

namespace rozu {

struct UserInfo;

/// Shows the double or treble offer that is running and counts it down. It ends the offer when its time is up.
class OfferBanner {
 public:
  OfferBanner(UserInfo& userinfo, kivo::Layout layout);

  /// Shows what the player's record holds, and counts down from there.
  void refresh();
  /// The banner stays until the next `refresh`.
  void stopCountdown();
  void showCountdown(bool shown) const { layout_.show("font_timer", shown); }

 private:
  void tick();
  void writeTime() const;

  UserInfo& userinfo_;
  kivo::Layout layout_;
  int secondsLeft_ = 0;
  base::ScopedConnection countdown_;
};

}  // namespace rozu
