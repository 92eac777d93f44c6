#pragma once

#include "game/screens/dev/editor/recording.h"
#include "game/table/rozu.h"

namespace rozu {

/// The level editor's game. In edit mode balls are set down anywhere; in record mode the player shoots and every shot
/// becomes a step of the level. Nothing is judged, and nobody wins.
class PoolMoveball final : public Rozu {
 public:
  PoolMoveball(const TableSetting& setting, LevelTable level);

  /// Sets out all sixteen balls, the parked ones too, in edit mode.
  void startGame();

  /// These two cancel a shot that is under way. Leaving record mode discards the shots.
  void switchMode();
  /// False when there is no shot to undo.
  bool undo();

  /// Puts a ball on the cloth, as near to `spot` as the cushions allow. One that would overlap another stays.
  void moveBall(int number, StagePoint spot);
  void park(int number);

  /// These three do nothing while a shot is under way.
  void hit(double power) override;
  /// The computer's shot at one of the balls 1 to 7, in either mode.
  void hitAsComputer();
  /// Draws where the balls would run. Only in record mode.
  void hit_subline(double power);

  void play() override;

  [[nodiscard]] bool isRecording() const { return recording_; }
  [[nodiscard]] const Recording& gameData() const { return gameData_; }

  /// The mode or the number of shots has changed.
  base::Signal<> changed;

 private:
  void hit_end(const physics::ShotResult& shot) override;
  void recordAndShoot(const physics::Stroke& stroke);
  void restore(const Snapshot& snapshot);
  [[nodiscard]] bool isShooting() const { return pendingShot_.active() || isRolling(); }
  [[nodiscard]] physics::Layout layoutWithPottedParked() const;

  Recording gameData_;
  bool recording_ = false;
  kivo::Node hitSubline_;
  base::ScopedConnection pendingShot_;
};

}  // namespace rozu
