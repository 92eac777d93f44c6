#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/fields.h"

// What course.json says: the coach's brief for every lesson. Lengths are table pixels.
namespace author {

enum class Spin { None, Top, Back };
constexpr std::array<std::string_view, 3> wireNames(Spin) { return {"none", "top", "back"}; }

/// The least and the most of a full stroke.
using PowerRange = std::array<double, 2>;

/// One stroke. Its measures are rough wishes, and one that is absent is left to the search.
struct StepPlan {
  /// The cue ball strikes the first; a second one waits in the jaws of its pocket.
  std::vector<int> balls;
  std::vector<int> pockets;
  double radius = 0;
  Spin spin = Spin::None;
  /// The stroke's `tx`. The tip always sits on the rim of the spin control, where a drag stops by itself.
  int side = 0;
  /// Cushions that the cue ball takes on its way to the ball, and that the ball takes on its way to the pocket.
  int kicks = 0;
  int banks = 0;
  /// The first ball, not the cue ball, knocks the second in.
  bool plant = false;
  /// Degrees between the aim and the ball's line.
  std::optional<double> cut;
  /// From the cue ball to the ball, from the ball to the pocket, and the cue ball's way after the contact.
  std::optional<double> reach, carry, run;
  /// Degrees between the first ball's line and the straight way from it to where the cue ball would strike the second
  /// almost full towards its pocket; the balls are placed for it, and the physics decides the real way, cushions and
  /// all. When absent, the second ball waits anywhere in the jaws.
  std::optional<double> tangent;
  /// How far from its pocket the second ball waits instead: on the way that the cue ball really takes from the first,
  /// where it strikes the second almost full towards the pocket.
  std::optional<double> wait;
  /// Cushions that the cue ball takes after the contact.
  std::optional<int> rails;
  std::optional<PowerRange> power;
  PROTOCOL_FIELDS(balls, pockets, radius, spin, side, kicks, banks, plant, cut, reach, carry, run, tangent, wait, rails,
                  power);

  [[nodiscard]] int cushions() const { return kicks + banks; }
};

struct LessonPlan {
  std::string name;
  /// The star total that unlocks it.
  int stars = 0;
  double time = 0;
  std::vector<int> obstacles;
  /// Balls that look like another.
  std::map<int, int> wears;
  std::vector<StepPlan> steps;
  /// Its table was made in the editor and is never searched for.
  bool byHand = false;
  /// The lesson whose table it plays again, such as "1_10".
  std::optional<std::string> repeats;
  /// Another number gives another table to the same brief.
  int seed = 0;
  PROTOCOL_FIELDS(name, stars, time, obstacles, wears, steps, byHand, repeats, seed);
};

struct ChapterPlan {
  std::string title;
  /// For the steps that give none.
  PowerRange power{};
  std::vector<LessonPlan> lessons;
  PROTOCOL_FIELDS(title, power, lessons);
};

}  // namespace author
