// A level file of the lessons or the challenges, which packs from the content server also bring. Its recorded
// solution is played as a demonstration plays it.
#include <algorithm>

#include "fuzz.h"
#include "game/table/rules/level_table.h"
#include "physics/shot.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto level = rozu::parseLevel(fuzz::bytesOf(data, size));
  if (!level) return 0;
  const std::string json = rozu::levelToJson(*level);
  const auto again = rozu::parseLevel(json);
  fuzz::check(again && rozu::levelToJson(*again) == json, "a level that does not read back");

  static_cast<void>(level->requiredBalls());
  for (int stroke = 1; level->judgeStep(stroke) != nullptr; ++stroke) {
  }
  for (int ball = 0; ball < std::min(level->ball_tot, 64); ++ball) static_cast<void>(level->ballImage(ball));
  for (const rozu::DemoStep& step : level->action) {
    if (step.type != rozu::DemoStep::kHit) continue;
    static_cast<void>(physics::playShot(level->layout(), level->offTable(), step.stroke()));
    break;
  }
  return 0;
}
