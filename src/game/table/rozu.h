#pragma once

#include <set>
#include <vector>

#include "base/agent.h"
#include "base/signal.h"
#include "game/table/aiming/aim.h"
#include "game/table/aiming/cue.h"
#include "game/table/aiming/subline.h"
#include "game/table/balls/ball.h"
#include "game/table/balls/hand_markers.h"
#include "game/table/rules/level_table.h"
#include "physics/shot.h"
#include "physics/table.h"

namespace rozu {

struct Client;

/// What every table game tells its screen. A game with more to tell has more signals of its own.
struct TableEvents {
  /// Whose turn begins: 0 is this device.
  base::Signal<int> turn;
  /// The player may act, and may no longer.
  base::Signal<> play;
  base::Signal<> lock;
  /// This player has ball in hand.
  base::Signal<> freeBall;
  /// Strokes or lives left.
  base::Signal<int> life;
  base::Signal<> win;
  base::Signal<> lose;

  /// After every physics step of a shot.
  base::Signal<const physics::Step&> collision;
  /// That ball has sunk out of sight.
  base::Signal<int> inHole;
  /// At every redrawing of an aim that would stop the cue ball dead.
  base::Signal<> onRedPot;
  /// `aim().tech` has been set.
  base::Signal<kivo::Vec2> spin;
};

/// Where a game is played.
struct TableSetting {
  Client& client;
  /// The game runs on a child of this.
  base::Agent agent;
  /// The game draws under this node, in stage coordinates.
  kivo::Node stage;
};

/// The base of every table game: the balls and their physics, the cue and the aim, and the running of a shot. It knows
/// nothing of rules, turns or scores, nor of the screen that listens to `ev`.
///
/// The virtual calls do what a single-player game wants; other games add to them.
class Rozu {
 public:
  /// Every ball starts hidden, and so does the aim.
  Rozu(const TableSetting& setting, LevelTable gamecfg);
  Rozu(const Rozu&) = delete;
  Rozu& operator=(const Rozu&) = delete;
  virtual ~Rozu() { remove(); }

  /// Ends its agent and takes its nodes away. A game that has more to undo listens to `agent().onDestroy`.
  void remove() const { agent_.remove(); }

  TableEvents ev;

  // What the player does

  /// Whether the controls may turn the cue now.
  [[nodiscard]] virtual bool acceptsAim() const { return true; }
  /// Aiming by a tap: radians, clockwise on the screen.
  virtual void rotationSubline(double rotation) { updateSublineWithRotation(rotation); }
  /// Aiming by a drag: a step of a `DragSweep`.
  virtual void dragSubline(TablePoint step) { updateSubline(step); }
  /// Sets the spin from the dot's place on the disc, in pixels.
  virtual void techBall(kivo::Vec2 dot) { setSpin(dot / physics::large_techball_radius); }
  /// Carries the cue ball in hand, and sets it down.
  virtual void freeBall(StagePoint finger) { placeBall(finger); }
  virtual void DropFreeBall(StagePoint finger) { placeBall(finger); }
  /// Shoots with a `power` of 0 to 1.
  virtual void hit(double power);

  /// Hides the aim and the hand, and raises `lock`.
  virtual void lock();
  /// Centres the spin, shows the aim and raises `play`.
  virtual void play();
  /// Whether `ball` may be struck first.
  [[nodiscard]] virtual bool sight(int /*ball*/) const { return true; }

  // The aim

  /// These two move the cue without its counting as the player's doing. Without a step the aim is only redrawn.
  void updateSublineWithRotation(double rotation);
  void updateSubline(TablePoint step = {1, 0});
  void showSubline();
  void hideSubline();
  /// `tech` is a point of the unit disc.
  void setSpin(kivo::Vec2 tech);
  /// Gives the cue the picture of cue `number`, now or once that is downloaded.
  void useCue(int number);
  /// Looks again for the picture of the cue in use, which starts as the player's own.
  void refreshCue();

  [[nodiscard]] const Aim& aim() const { return aim_; }
  [[nodiscard]] Cue& cue() { return cue_; }
  [[nodiscard]] Subline& subline() { return subline_; }
  /// Takes effect when the aim is next drawn.
  Chalks skill;

  // The table

  [[nodiscard]] const LevelTable& gamecfg() const { return gamecfg_; }
  [[nodiscard]] const physics::Table& table() const { return table_; }
  /// 0 to 15.
  [[nodiscard]] const Ball& ball(int number) const { return balls_.at(static_cast<std::size_t>(number)); }
  [[nodiscard]] const Ball& cueBall() const { return ball(physics::kCueBall); }
  [[nodiscard]] HandMarkers& hands() { return hands_; }
  /// From a stroke until the balls rest.
  [[nodiscard]] bool isRolling() const { return shotLoop_.active(); }
  /// Plays the shot under way, or one struck on the table, to its end within this call, without sounds or pocketing,
  /// and then places the sprites and calls `hit_end`.
  void updateBallWithoutAction();

  /// Until the opening shot, ball in hand is limited to the head area.
  [[nodiscard]] bool isStartTimeShoot() const { return startshoot_; }
  void setStartTimeShoot(bool opening) { startshoot_ = opening; }

  /// Sets all sixteen balls at rest, those of `mapFlag` off the table, and redraws the aim.
  void updateTable(const physics::Layout& map, physics::BallMask mapFlag);
  /// `placeInHand` at the whole pixel that `finger` rounds up to. Shows the ball, bringing it back if it was off the
  /// table, and redraws the aim.
  bool placeBall(StagePoint finger, int number = physics::kCueBall);
  /// Takes a ball off the table.
  void hideBall(int number);

  [[nodiscard]] const base::Agent& agent() const { return agent_; }

 protected:
  /// After every physics step of a shot.
  virtual void collision(const physics::Step& step) { ev.collision(step); }
  /// The balls rest.
  virtual void hit_end(const physics::ShotResult& shot) = 0;

  /// Between `lock` and the moment at which the cue ball sets off.
  static constexpr base::Seconds kStrokeDelay = 0.05;

  /// Plays the rack sound and sets the level's balls up.
  void initBall();
  /// Locks, sounds the stroke, and shoots `kStrokeDelay` later.
  void playStroke(const physics::Stroke& stroke);
  void playStrokeSound(physics::Fixed vigor) const;
  /// Strikes the cue ball now and runs the shot.
  void shoot(const physics::Stroke& stroke);
  /// Steps the physics once a frame until the balls rest. With nothing moving, `hit_end` comes on the next frame.
  void updateBall();
  /// Ends a running shot where it is, without `hit_end`.
  void stopShot() { shotLoop_.cancel(); }

  /// Sprites do not follow changes made here until `updateBallPosition`.
  [[nodiscard]] physics::Table& editTable() { return table_; }
  /// Puts every sprite where the physics has its ball, showing those in play.
  void updateBallPosition();

  [[nodiscard]] Client& client() const { return client_; }

 private:
  void stepShot();
  [[nodiscard]] bool skipsFrame();
  void playContactSounds(const physics::Step& step) const;
  void inHole(const physics::Pocketing& drop);
  void followPhysics() const;
  void redrawAim();

  Client& client_;
  base::Agent agent_;
  LevelTable gamecfg_;
  physics::Table table_;
  Aim aim_;

  kivo::Node root_;
  kivo::Node pockets_;
  std::vector<Ball> balls_;
  HandMarkers hands_;
  Subline subline_;
  Cue cue_;
  int cueNumber_;
  /// The screen fetches the player's own, for the slider.
  std::set<int> cuesFetched_;

  bool startshoot_ = false;
  physics::ShotLog shot_;
  base::ScopedConnection shotLoop_;
  int framesSkipped_ = 0;
};

}  // namespace rozu
