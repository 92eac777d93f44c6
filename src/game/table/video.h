#pragma once

#include <functional>

#include "game/table/controls/power_slider.h"
#include "game/table/controls/spin_disc.h"
#include "game/table/rozu.h"

namespace rozu {

/// Plays a level's recorded strokes by itself, with the motions that a player would make. Nothing is judged.
/// It raises `ev.turn` before every entry that follows a shot.
class Video : public Rozu {
 public:
  /// It works `slider` and `disc`, which must outlive it.
  Video(const TableSetting& setting, LevelTable level, PowerSlider& slider, SpinDisc& disc);

  void startGame();

  /// A recorded stroke has been struck.
  base::Signal<> struck;
  /// The list is over, and its last position has been on show for a while.
  base::Signal<> leave;

  /// Hides the slider too.
  void lock() override;

 protected:
  void hit_end(const physics::ShotResult& shot) override;

 private:
  void filter();
  void showControl();
  void placeByHand(const DemoStep& entry);
  void turnAim(const DemoStep& entry);
  void chooseSpin(const physics::Stroke& stroke);
  void pullBack(const physics::Stroke& stroke);
  void strike(const physics::Stroke& stroke);
  /// Runs `motion` from 0 to 1 in `time`, holds its end for a moment, and goes on.
  void perform(base::Seconds time, std::function<void(double)> motion, std::function<void()> then) const;

  PowerSlider& slider_;
  SpinDisc& disc_;
  /// How many entries have been begun.
  std::size_t step_ = 0;
};

}  // namespace rozu
