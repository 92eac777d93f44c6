/*
 * Turns a played stroke into a coach's words, from the stroke and its recorded result alone.
 * tipFor takes the first ball struck and branches on how many balls dropped: for one, potting says
 * how to sink it, and cueing and leaving fill a second sentence; for more, twoBallTip writes the
 * whole. These helpers return text without line breaks, and wrapped comes last, so that widths are
 * measured on finished sentences.
 */
#include "lesson_author/tips.h"

#include <array>
#include <cmath>

#include <fmt/format.h>

namespace author {
namespace {

// Indexed by the pocket number of the physics, so the order must follow that numbering.
constexpr std::array kPocketNames{"top middle",   "bottom middle", "top right",
                                  "bottom right", "bottom left",   "top left"};
// Six cushions on four sides: numbers 0 and 5 are both called top, 2 and 3 both bottom.
constexpr std::array kRailNames{"top", "left", "bottom", "bottom", "right", "top"};
constexpr std::size_t kLineLength = 44;
constexpr std::size_t kNameLength = 20;

constexpr double kStraightCut = 8;
constexpr double kThinCut = 52;
/// A cue ball that runs no farther has stopped dead.
constexpr double kDeadRun = 30;

std::string wrapped(std::string text, std::size_t width) {
  // A blank at line + width still counts, as the newline replaces it and leaves exactly width
  // characters: with width 20, a blank at index 20 ends a first line of 20. No word may be longer
  // than width, or the line holds no blank to break at.
  for (std::size_t line = 0; text.size() - line > width;) {
    const std::size_t blank = text.rfind(' ', line + width);
    text.at(blank) = '\n';
    line = blank + 1;
  }
  return text;
}

/// "the top, right and bottom cushions"
std::string cushionNames(const std::vector<int>& rails) {
  std::string names = "the";
  for (std::size_t i = 0; i < rails.size(); ++i) {
    names += i == 0 ? " " : i + 1 == rails.size() ? " and " : ", ";
    names += kRailNames.at(static_cast<std::size_t>(rails[i]));
  }
  return names + (rails.size() == 1 ? " cushion" : " cushions");
}

std::string viaCushions(const std::vector<int>& rails) {
  constexpr std::array kCounts{"two", "three", "four"};
  if (rails.size() == 1) return cushionNames(rails);
  // Two cushions give index 0, and five are past the table and read "the cushions". The
  // subtraction is unsigned, so an empty list would wrap round to the same words; callers test for
  // that first.
  return fmt::format("{} cushions", rails.size() - 2 < kCounts.size() ? kCounts.at(rails.size() - 2) : "the");
}

std::string pocketName(const Play& played, int ball) {
  return kPocketNames.at(static_cast<std::size_t>(played.result.pocketOf(ball).value()));
}

/// "Top spin, 40% power"
std::string cueing(const physics::Stroke& stroke) {
  // Rounds to the nearest 5 percent: a vigor of 0.42 gives 8.4, then 8, then 40.
  const auto percent = 5 * std::lround(physics::fromFixed(stroke.vigor) * 20);
  const std::string power = percent == 100 ? "full power" : fmt::format("{}% power", percent);
  if (stroke.ty == 0) return "No spin, " + power;
  constexpr physics::Fixed kSomeSide = physics::ONE / 10;
  const char* side = stroke.tx > kSomeSide ? "-right" : stroke.tx < -kSomeSide ? "-left" : "";
  return fmt::format("{}{} spin, {}", stroke.ty < 0 ? "Top" : "Back", side, power);
}

std::string potting(const Play& played, int ball) {
  const std::string pocket = pocketName(played, ball);
  if (!played.kicks.empty())
    return fmt::format("Bank off {} to pot ball {} {}.", cushionNames(played.kicks), ball, pocket);
  if (!played.banks.empty())
    return fmt::format("Bank ball {} off {} into the {} pocket.", ball, cushionNames(played.banks), pocket);
  if (played.cut < kStraightCut) return fmt::format("Hit ball {} full, into the {}.", ball, pocket);
  if (played.cut > kThinCut) return fmt::format("Cut ball {} thin, into the {}.", ball, pocket);
  return fmt::format("Cut ball {} into the {} pocket.", ball, pocket);
}

std::string leaving(const Play& played) {
  if (played.cushions() > 0) return "stop in the circle";
  if (played.run < kDeadRun) return "the cue ball stops dead in the circle";
  // The order of the tests matters: a backspin stroke with a follow of -45 draws back, while one
  // with -20 falls through to "slides".
  const char* verb = played.stroke.ty < 0        ? "follows"
                     : played.follow < -kDeadRun ? "draws back"
                     : played.stroke.ty > 0      ? "slides"
                                                 : "rolls";
  if (played.rails.empty()) return fmt::format("the cue ball {} into the circle, with no cushion", verb);
  return fmt::format("the cue ball {} off {} into the circle", verb, viaCushions(played.rails));
}

std::string twoBallTip(const Play& played, int first) {
  const auto& potted = played.result.potted;
  // The balls may drop in either order, so this takes whichever of the first two entries is not
  // the ball struck first.
  const int second = potted[potted.front().ball == first ? 1 : 0].ball;
  if (played.result.contacts.at(1).a != physics::kCueBall) {
    return fmt::format("Drive ball {} into ball {}: both go in the {} pocket. {}: end in the circle.", first, second,
                       pocketName(played, first), cueing(played.stroke));
  }
  const std::string way = !played.railsToSecond.empty() ? "come off " + viaCushions(played.railsToSecond)
                          : played.stroke.ty < 0        ? "follow on"
                                                        : "draw back";
  return fmt::format("Pot ball {} {}, {} to pot ball {} {}. {}: end in the circle.", first, pocketName(played, first),
                     way, second, pocketName(played, second), cueing(played.stroke));
}

}  // namespace

std::string tipFor(const Play& played) {
  const int ball = played.result.firstBall().value();
  if (played.result.potted.size() > 1) return wrapped(twoBallTip(played, ball), kLineLength);
  return wrapped(potting(played, ball), kLineLength) + '\n' +
         wrapped(fmt::format("{}: {}.", cueing(played.stroke), leaving(played)), kLineLength);
}

std::string breakName(std::string name) { return wrapped(std::move(name), kNameLength); }

}  // namespace author
