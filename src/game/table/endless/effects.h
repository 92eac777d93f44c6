#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/agent.h"
#include "engine/ui/layout/layout.h"
#include "game/shell/coordinates.h"

namespace rozu {
struct Client;
}

namespace rozu::endless {

/// The one action of every table under ani/effect/actiongroup.
inline constexpr std::string_view kEffectAction = "ingametip";

/// "ani/effect/actiongroup/NAME".
[[nodiscard]] std::string effectTable(std::string_view name);

/// The fireworks over an endless table. They play on the layout's `layer_action` and its combo banner.
class Effects {
 public:
  Effects(Client& client, base::Agent agent, kivo::Layout screen);

  /// Plays a table once. An empty name plays nothing.
  void playAction(std::string_view name, StagePoint position) const;
  /// Slides the banner in, in place of one that is still there. Longer combos sound higher and louder.
  void announceCombo(int count) const;

  /// Marks a gift pocket until `clearGift`. `onHighlighted` runs once, when the marker has made two passes.
  void markGift(int pocket, std::function<void()> onHighlighted);
  void clearGift() const { gift_.remove(); }

 private:
  [[nodiscard]] kivo::Effect build(std::string_view name, StagePoint position) const;

  Client& client_;
  base::Agent agent_;
  kivo::Layout screen_;
  kivo::Action combo_;
  kivo::Effect gift_;
};

}  // namespace rozu::endless
