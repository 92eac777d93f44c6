#pragma once

#include <optional>

#include "base/agent.h"
#include "base/signal.h"
#include "game/table/aiming/aim.h"
#include "game/table/controls/power_slider.h"
#include "game/table/controls/spin_disc.h"

namespace rozu {

class Rozu;

/// Turns touches into aim, spin and shots: taps and drags on the table, the spin disc, and the power slider.
class GameControl {
 public:
  /// Takes no touches until `registerGameControl`.
  GameControl(Client& client, base::Agent agent, const kivo::Layout& layout);
  GameControl(const GameControl&) = delete;
  GameControl& operator=(const GameControl&) = delete;

  /// From now on the touches of the layout act on `game`, and the spin dots follow it. Call it once.
  void registerGameControl(Rozu& game);

  /// Null until then.
  [[nodiscard]] Rozu* game() const { return game_; }

  /// Whether this device may aim and shoot. Releasing a shot clears it.
  bool playing = false;

  PowerSlider slider;
  SpinDisc disc;

  /// A shot was released, with a power of up to 1.
  base::Signal<double> hit;
  /// The power, at every move of the slider.
  base::Signal<double> hiter;
  /// A finger has taken hold of the slider.
  base::Signal<> grabbed;
  /// The player has turned to the table, or has chosen a spin: any open panel should close.
  base::Signal<> dismiss;

 private:
  void listenToTable();
  void watchForHolds(kivo::TouchNode& table);
  void listenToDisc();
  void listenToSlider();
  [[nodiscard]] bool mayAim() const;
  [[nodiscard]] StagePoint onStage(const kivo::TouchEvent& touch) const;
  void aimAt(StagePoint point);
  void chooseSpin(const kivo::TouchEvent& touch);
  void pull(kivo::Vec2 finger);
  void release();

  Client& client_;
  base::Agent agent_;
  kivo::Layout layout_;
  Rozu* game_ = nullptr;
  DragSweep sweep_{{}};
  bool held_ = false;
  base::Seconds pressedAt_ = 0;
  /// These two are in screen pixels. The first is absent once the finger has strayed.
  std::optional<kivo::Vec2> restingAt_;
  kivo::Vec2 lastPull_;
};

}  // namespace rozu
