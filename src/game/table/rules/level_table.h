#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "physics/layout.h"
#include "physics/shot.h"
#include "physics/stroke.h"
#include "protocol/fields.h"

namespace kivo {
class Files;
}

namespace rozu {

/// Where a ball should come to rest, in table pixels.
struct TargetCircle {
  double x = 0;
  double y = 0;
  double r = 0;
  PROTOCOL_FIELDS(x, y, r);

  [[nodiscard]] physics::TablePoint centre() const { return {x, y}; }
  /// The rim counts as inside.
  [[nodiscard]] bool holds(physics::TablePoint point) const;
};

/// The cue ball must touch all the balls of `and_`, or else one of `or_`.
struct ContactRule {
  std::optional<std::vector<int>> and_;
  std::optional<std::vector<int>> or_;
  PROTOCOL_FIELDS(and_, or_);

  [[nodiscard]] std::vector<int> balls() const { return and_ ? *and_ : or_.value_or(std::vector<int>{}); }
};

struct SpinLock {
  bool flag = false;
  PROTOCOL_FIELDS(flag);
};

/// What one stroke of a level must achieve.
struct JudgeStep {
  /// By ball. A missed circle costs a star, never the stroke.
  std::map<int, TargetCircle> position;
  /// Exactly these balls must drop. Without the list any ball may.
  std::optional<std::vector<int>> inball;
  /// Pockets that no ball may enter.
  std::vector<int> lockhole;
  std::optional<SpinLock> locktech;
  /// Counted only in a step without `position`. Its balls may drop too.
  std::optional<ContactRule> kball;
  PROTOCOL_FIELDS(position, inball, lockhole, locktech, kball);

  /// The step that asks for just what `shot` did: its balls, its pockets, and a circle around the cue ball's rest.
  [[nodiscard]] static JudgeStep recorded(const physics::ShotResult& shot, double radius);

  [[nodiscard]] bool locksSpin() const { return locktech && locktech->flag; }
};

/// One entry of a recorded solution.
struct DemoStep {
  static constexpr std::string_view kHit = "HIT";
  static constexpr std::string_view kFreeBall = "FREE_BALL";
  static constexpr std::string_view kEnd = "END";

  /// A demonstration skips a type that it does not know.
  std::string type;
  /// "HIT": the stroke, where the cue ball stood in table pixels, and the seconds that the aim takes to turn.
  std::optional<physics::Fixed> vigor, rx, ry, tx, ty;
  std::optional<double> x0, y0, time;
  /// "FREE_BALL": where the cue ball goes, in table pixels.
  std::optional<double> x, y;
  PROTOCOL_FIELDS(type, vigor, rx, ry, tx, ty, x0, y0, time, x, y);

  [[nodiscard]] static DemoStep hit(const physics::Stroke& stroke, physics::TablePoint cueBall);
  [[nodiscard]] physics::Stroke stroke() const;
};

/// One table set-up: the balls, what each stroke must achieve, and a recorded solution. A file may leave out any
/// member, which then has the value given here.
struct LevelTable {
  /// The balls that are drawn and played, the cue ball included.
  int ball_tot = physics::kBallCount;
  /// Balls 1 to this are the targets; the others are obstacles.
  int ball_tot_red = 0;
  /// x and y of each ball in turn, in table pixels. Empty for the default rack.
  std::vector<double> ball_map;
  /// The same in physics units, used in place of `ball_map`.
  std::optional<physics::FlatLayout> ball_fen;
  /// The balls that are out of play.
  physics::BallMask ball_map_flag = 0;
  /// Surface maps of the balls that do not wear their own.
  std::map<int, std::string> ball_res;
  std::vector<JudgeStep> judge_map;
  std::vector<DemoStep> action;
  /// Seconds: the limit of a lesson's third star, or a challenge's countdown.
  double time = 0;
  /// Strokes that may pass without potting a target.
  int pole = 1;
  /// The targets must drop in order. Only the challenge rules ask.
  bool queue = false;
  /// Who shoots first; 0 is this device.
  int current = 0;
  /// `kChallengeRules` plays by the rules of the staged challenge, anything else by those of the lessons.
  std::optional<std::string> RuleRes;
  PROTOCOL_FIELDS(ball_tot, ball_tot_red, ball_map, ball_fen, ball_map_flag, ball_res, judge_map, action, time, pole,
                  queue, current, RuleRes);

  /// Where the balls start. Those that a short `ball_map` leaves out are parked.
  [[nodiscard]] physics::Layout layout() const;
  /// Writes `ball_map` so that `layout()` gives exactly `balls`.
  void setLayout(const physics::Layout& balls);
  /// `ball_map_flag`, the balls beyond `ball_tot`, and those that stand off the cloth.
  [[nodiscard]] physics::BallMask offTable() const;
  [[nodiscard]] std::string ballImage(int ball) const;
  /// The step of stroke `number`, counted from 1; null past the last.
  [[nodiscard]] const JudgeStep* judgeStep(int number) const;
  /// How many balls the steps ask for in all.
  [[nodiscard]] int requiredBalls() const;
};

inline constexpr std::string_view kEndlessLevelUri = "res://data/challenge/endless.json";
inline constexpr std::string_view kChallengeRules = "data.rule.rule_challenge_1_1";

/// Where a ball waits while it is out of play: in a row above the top cushion.
constexpr physics::TablePoint parkedSpot(int ball) { return {-400.0 + 50 * ball, 270}; }

/// The surface map `number`: 0-15 are the pool balls, 16 and up those of the challenges.
[[nodiscard]] std::string ballMapUri(int number);

/// The rack of the club match.
[[nodiscard]] LevelTable clubTable();

/// "res://data/school/2_5.json". Chapter 0, lesson 1 is the tutorial.
[[nodiscard]] std::string schoolLevelUri(int packageid, int levelid);
[[nodiscard]] std::string challengeLevelUri(int packageid, int levelid);

/// Nothing when `json` is malformed or names balls or pockets that do not exist.
[[nodiscard]] std::optional<LevelTable> parseLevel(std::string_view json);
[[nodiscard]] std::string levelToJson(const LevelTable& level);

/// A level as a download or the package has it. Nothing, and a line in the log, when no copy reads.
[[nodiscard]] std::optional<LevelTable> loadLevel(const kivo::Files& files, std::string_view uri);
/// A lesson's table, which must also hold the judge steps that grade it.
[[nodiscard]] std::optional<LevelTable> loadLesson(const kivo::Files& files, int packageid, int levelid);
/// The table of a screen whose opener has found it playable. Throws for one that is not, which only a developer's
/// shortcut to the screen can meet.
[[nodiscard]] LevelTable playableLevel(std::optional<LevelTable> level, std::string_view uri);

}  // namespace rozu
