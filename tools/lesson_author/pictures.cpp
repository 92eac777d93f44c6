/*
 * Draws lessons as SVG text by replaying their recorded strokes. `iconSheet` and `contactSheet`
 * both run `replay` on a lesson's table and hand the plays to `drawTable`, which layers circles,
 * ways and balls over a shared table symbol. That symbol and the clip path live in `kDefinitions`,
 * which a sheet must embed for the references to resolve. Shapes are drawn around the table's
 * middle, and a transform moves or shrinks them into their cell.
 */
#include "lesson_author/pictures.h"

#include <fmt/format.h>

#include "lesson_author/margins.h"

namespace author {
namespace {

// In table pixels with y down; the table is 980 x 532.
constexpr std::string_view kDefinitions = R"svg(  <defs>
    <radialGradient id="lamp" r=".7"><stop stop-color="#23a07f"/><stop offset="1" stop-color="#0c5b49"/></radialGradient>
    <linearGradient id="rail" x2="0" y2="1"><stop stop-color="#96562a"/><stop offset="1" stop-color="#532a10"/></linearGradient>
    <g id="table">
      <rect x="-488" y="-264" width="976" height="528" rx="56" fill="url(#rail)" stroke="#2a1407" stroke-width="5"/>
      <rect x="-446" y="-228" width="892" height="456" fill="#0a4a3c"/>
      <rect x="-432" y="-216" width="864" height="432" fill="url(#lamp)"/>
      <path d="M-440-222h0M0-230h0M440-222h0M-440 222h0M0 230h0M440 222h0" stroke="#07090d" stroke-width="62" stroke-linecap="round"/>
    </g>
    <clipPath id="bed"><rect x="-432" y="-216" width="864" height="432"/></clipPath>
  </defs>
)svg";

// Indexed by ball number, except that the last entry is what `drawBalls` gives to an obstacle of
// whatever number.
constexpr std::array kBallColours{"#f7f3e8", "#f4c21b", "#1f57c9", "#d9302c", "#6b34a8",
                                  "#f07a1d", "#168a4a", "#8a1f2b", "#15171c"};

/// How boldly a table is drawn, in table pixels.
struct Pen {
  double ball;
  double line;
};

// Spots have y upwards and SVG has it downwards, hence the minus. `x` and `y` are the attribute
// names to write, such as cx and cy.
std::string place(Spot spot, std::string_view x, std::string_view y) {
  return fmt::format(R"({}="{}" {}="{}")", x, std::lround(spot.real()), y, std::lround(-spot.imag()));
}

std::string drawCircle(const rozu::TargetCircle& circle, Pen pen) {
  return fmt::format(
      R"svg(<circle {} r="{}" fill="#fff3" stroke="#ffd95a" stroke-width="{}" clip-path="url(#bed)"/>)svg",
      place(spotOf(circle.centre()), "cx", "cy"), circle.r, pen.line);
}

std::string drawWays(const Play& played, Pen pen) {
  constexpr double kLeastLeg = 10;
  std::string svg;
  for (const auto& [ball, path] : trace(played)) {
    std::string points;
    // Starts a full leg away from the front, since a start on the front itself would make the loop
    // skip that point.
    Spot last = path.front() + kLeastLeg;
    for (const Spot& spot : path) {
      // Drops points that crowd the last one written, but keeps the end, where the ball stops. The
      // end is known by its address, so the loop must go by reference.
      if (std::abs(spot - last) < kLeastLeg && &spot != &path.back()) continue;
      points += fmt::format("{}{},{}", points.empty() ? "" : " ", std::lround(spot.real()), std::lround(-spot.imag()));
      last = spot;
    }
    svg += fmt::format(R"(<polyline points="{}" fill="none" stroke="{}" stroke-width="{}" stroke-linejoin="round"/>)",
                       points, ball == physics::kCueBall ? "#fffd" : "#ffd95a", pen.line);
  }
  return svg;
}

/// Targets in their colours, obstacles dark.
std::string drawBalls(const rozu::LevelTable& level, Pen pen) {
  const Position start{level.layout(), level.offTable()};
  std::string svg;
  // Counts down so that the lower numbers are painted last and lie on top.
  for (int ball = physics::kBallCount - 1; ball >= 0; --ball) {
    if (!start.has(ball)) continue;
    // With a `ball_tot_red` of 3, ball 3 takes its own colour and ball 4 is drawn dark.
    const bool obstacle = ball > level.ball_tot_red;
    svg += fmt::format(R"(<circle {} r="{}" fill="{}" stroke="{}" stroke-width="{}"/>)", place(start[ball], "cx", "cy"),
                       pen.ball, obstacle ? kBallColours.back() : kBallColours.at(static_cast<std::size_t>(ball)),
                       obstacle ? "#9fb0d0" : "#0008", pen.line / 2);
  }
  return svg;
}

std::string drawTable(const rozu::LevelTable& level, std::span<const Play> plays, Pen pen) {
  std::string svg = R"(<use href="#table"/>)";
  // Play `i` belongs to step `i` of `judge_map`. There may be fewer plays than steps, as for an
  // icon, but not more.
  for (std::size_t i = 0; i < plays.size(); ++i)
    svg += drawCircle(level.judge_map[i].position.at(physics::kCueBall), pen);
  for (const Play& played : plays) svg += drawWays(played, pen);
  return svg + drawBalls(level, pen);
}

/// How far the aim and the power of the finest stroke may stray, and how long the balls roll in all.
std::string figures(const rozu::LevelTable& level, std::span<const Play> plays) {
  // Both start above anything that `measureMargins` can return, so the first play replaces them.
  Margins least{.aim = 360, .power = 1};
  double seconds = 0;
  for (std::size_t i = 0; i < plays.size(); ++i) {
    const Margins margins = measureMargins(plays[i], level.judge_map[i]);
    // The two minima are taken apart, so they may come from different strokes.
    least = {std::min(least.aim, margins.aim), std::min(least.power, margins.power)};
    seconds += plays[i].seconds();
  }
  return fmt::format("aim ±{:.2f}°, power ±{:.0f}%, rolls {:.1f} of {} s", least.aim, 100 * least.power, seconds,
                     level.time);
}

}  // namespace

std::string iconSheet(std::span<const Lesson> lessons) {
  std::string svg = fmt::format(
      "<!-- Written by rozu-lessons from the lessons' tables. -->\n<svg>\n{}"
      "  <sheet w=\"140\" h=\"76\" origin=\"centre\">\n",
      kDefinitions);
  for (const Lesson& lesson : lessons) {
    const std::vector<Play> plays = replay(lesson.table);
    // The frame with its border is 981 x 533, which the scale brings to about 139.8 x 75.95, just
    // inside the sheet's 140 x 76. `first(1)` needs a lesson with at least one recorded stroke.
    svg += fmt::format("    <frame name=\"img_schoolicon{:02}\"><g transform=\"scale(.1425)\">{}</g></frame>\n",
                       lesson.id, drawTable(lesson.table, std::span(plays).first(1), {.ball = 25, .line = 8}));
  }
  return svg + "  </sheet>\n</svg>\n";
}

std::string contactSheet(std::span<const Lesson> lessons) {
  constexpr int kColumns = 5;
  constexpr int kWidth = 1000;
  constexpr int kHeight = 640;
  // Rounds up, so 11 lessons take 3 rows.
  const int rows = (static_cast<int>(lessons.size()) + kColumns - 1) / kColumns;
  std::string svg =
      fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}" font-family="Lato" font-size="40" )"
                  R"(text-anchor="middle">{}<rect width="100%" height="100%" fill="#fff"/>)",
                  kColumns * kWidth, rows * kHeight, kDefinitions);
  for (int cell = 0; const Lesson& lesson : lessons) {
    const std::vector<Play> plays = replay(lesson.table);
    // Cell 7 falls in column 2 of row 1, and its middle lies at 2500, 960. The two texts sit just
    // above and below the table's frame.
    svg +=
        fmt::format(R"svg(<g transform="translate({} {})">{}<text y="-274">{} {}</text><text y="304">{}</text></g>)svg",
                    cell % kColumns * kWidth + kWidth / 2, cell / kColumns * kHeight + kHeight / 2,
                    drawTable(lesson.table, plays, {.ball = kBallWidth / 2, .line = 4}), lesson.key(), lesson.plan.name,
                    figures(lesson.table, plays));
    ++cell;
  }
  return svg + "</svg>\n";
}

}  // namespace author
