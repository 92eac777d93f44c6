/*
 * Turns the text of a saved level into a table, and accepts it only if its recorded shots win when
 * they are played again. The shots run in order on one simulated table, and each result is passed
 * on to the challenge rule. The first check that fails throws, with a message that names the shot
 * or the cause.
 */
#include "lesson_author/import.h"

#include <stdexcept>

#include <fmt/format.h>

#include "game/table/rules/level_text.h"
#include "game/table/rules/rule_challenge.h"
#include "physics/table.h"

namespace author {
namespace {

void checkSolution(const rozu::LevelTable& level) {
  using State = rozu::RuleChallenge::State;
  physics::Table table;
  table.init(level.layout());
  table.updateMapFlag(level.offTable());
  rozu::RuleChallenge rule(level);
  for (int number = 1; const rozu::DemoStep& step : level.action) {
    const physics::ShotResult shot = physics::playShot(table, step.stroke());
    const std::optional<int> struck = shot.firstBall();
    // Tested before the rule sees the shot, so a miss is reported as a miss even where it would
    // also lose the lesson.
    if (!struck || !shot.pocketOf(*struck)) {
      throw std::runtime_error(fmt::format("shot {} does not pot the ball that it strikes first", number));
    }
    rule.step(shot);
    if (rule.state() == State::Lost) throw std::runtime_error(fmt::format("shot {} loses the lesson", number));
    ++number;
  }
  if (rule.state() != State::Won) {
    throw std::runtime_error(fmt::format("the shots do not pot all of the balls 1 to {}", level.ball_tot_red));
  }
}

}  // namespace

rozu::LevelTable importLevel(std::string_view text) {
  std::optional<rozu::LevelTable> level = rozu::levelFromText(text);
  if (!level) throw std::runtime_error("the file holds no level");
  // A finished recording has one judge step for each stroke.
  if (level->action.empty() || level->action.size() != level->judge_map.size()) {
    throw std::runtime_error("the level was saved without a finished recording");
  }
  checkSolution(*level);
  return std::move(*level);
}

}  // namespace author
