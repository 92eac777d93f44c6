#pragma once

#include <array>
#include <optional>

#include "engine/framework/presentations/wheel_progress.h"
#include "engine/ui/layout/layout.h"

namespace rozu {

struct Client;

/// The ring round the shooter's face that runs down through a turn. It only shows: the server keeps the real clock.
class TurnClock {
 public:
  static constexpr base::Seconds defultCDTime = 30;

  /// Green, and for the last ten seconds blinking from white to gold and then to red.
  [[nodiscard]] static kivo::Color colourAt(base::Seconds remaining);

  TurnClock(Client& client, base::Agent agent, const kivo::Layout& layout);
  TurnClock(const TurnClock&) = delete;
  TurnClock& operator=(const TurnClock&) = delete;

  /// Without a time the turn is a whole one.
  void start(int player, std::optional<base::Seconds> time);
  /// The ring stays as it is.
  void stop() const { timeDown_.cancel(); }

  base::Signal<> expired;

 private:
  using Ring = kivo::NodeWith<kivo::presentations::WheelProgress>;

  void show(const Ring& ring, base::Seconds remaining) const;

  Client& client_;
  base::Agent agent_;
  /// By player.
  std::array<Ring, 2> rings_;
  base::ScopedConnection timeDown_;
};

}  // namespace rozu
