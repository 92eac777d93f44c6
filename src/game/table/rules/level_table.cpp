/*
 * Reads level files, rejects those whose counts or ball and pocket numbers are out of range, and
 * works out from a level what the table needs: the positions, the balls that start off the table,
 * their pictures. It also goes the other way, turning a layout, a stroke or a finished shot into
 * level data that can be written as JSON. A level that cannot be loaded travels as an empty
 * optional until `playableLevel` turns it into an exception.
 */
#include "game/table/rules/level_table.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "base/log.h"
#include "engine/host/files.h"
#include "physics/geometry.h"
#include "physics/racks.h"
#include "protocol/codec.h"

namespace rozu {
namespace {

bool allBelow(const std::vector<int>& ids, int count) {
  return std::ranges::all_of(ids, [count](int id) { return id >= 0 && id < count; });
}

// An absent `inball` or `kball` passes, while a present one may name only balls 0 to 15.
bool isSound(const JudgeStep& step) {
  std::vector<int> circled;
  for (const auto& circle : step.position) circled.push_back(circle.first);
  return allBelow(circled, physics::kBallCount) && allBelow(step.lockhole, physics::kPocketCount) &&
         (!step.inball || allBelow(*step.inball, physics::kBallCount)) &&
         (!step.kball || allBelow(step.kball->balls(), physics::kBallCount));
}

bool isSound(const LevelTable& level) {
  // The cue ball must be there and is not counted as a target, hence at least 1 in total and fewer
  // targets than balls. `ball_map` is read in x, y pairs, so its length must be even.
  return level.ball_tot >= 1 && level.ball_tot <= physics::kBallCount && level.ball_tot_red >= 0 &&
         level.ball_tot_red < level.ball_tot && level.ball_map.size() % 2 == 0 &&
         std::ranges::all_of(level.judge_map, [](const JudgeStep& step) { return isSound(step); });
}

}  // namespace

// The rim counts as inside.
bool TargetCircle::holds(physics::TablePoint point) const { return std::hypot(point.x - x, point.y - y) <= r; }

// Demands what the shot did: one that pots only ball 3, in pocket 0, gives `inball` {3} and
// `lockhole` {1, 2, 3, 4, 5}. The loop starts at 1, so a potted cue ball is not recorded.
JudgeStep JudgeStep::recorded(const physics::ShotResult& shot, double radius) {
  const physics::TablePoint rest = physics::physics2table(shot.map[physics::kCueBall]);
  JudgeStep step{.position = {{physics::kCueBall, {rest.x, rest.y, radius}}},
                 .inball = std::vector<int>{},
                 .lockhole = {0, 1, 2, 3, 4, 5},
                 .locktech = SpinLock{}};
  for (int ball = 1; ball < physics::kBallCount; ++ball) {
    const std::optional<int> pocket = shot.pocketOf(ball);
    if (!pocket) continue;
    step.inball->push_back(ball);
    // A second ball in the same pocket finds nothing more to erase.
    std::erase(step.lockhole, *pocket);
  }
  return step;
}

DemoStep DemoStep::hit(const physics::Stroke& stroke, physics::TablePoint cueBall) {
  DemoStep step;
  step.type = kHit;
  step.vigor = stroke.vigor;
  step.rx = stroke.rx;
  step.ry = stroke.ry;
  step.tx = stroke.tx;
  step.ty = stroke.ty;
  step.x0 = cueBall.x;
  step.y0 = cueBall.y;
  return step;
}

physics::Stroke DemoStep::stroke() const {
  // Missing fields count as 0.
  return {vigor.value_or(0), rx.value_or(0), ry.value_or(0), tx.value_or(0), ty.value_or(0)};
}

physics::Layout LevelTable::layout() const {
  // `ball_fen` wins over `ball_map`, and with neither the default rack is used.
  if (ball_fen) return physics::unflatten(*ball_fen);
  if (ball_map.empty()) return physics::kDefaultRack;
  physics::TableLayout pixels;
  for (std::size_t ball = 0; ball < pixels.size(); ++ball) {
    // A short list is allowed: six numbers place balls 0 to 2, and ball 3, needing index 7, is
    // parked.
    const bool listed = 2 * ball + 1 < ball_map.size();
    pixels[ball] =
        listed ? physics::TablePoint{ball_map[2 * ball], ball_map[2 * ball + 1]} : parkedSpot(static_cast<int>(ball));
  }
  return physics::toLayout(pixels);
}

void LevelTable::setLayout(const physics::Layout& balls) {
  // `layout` would prefer an old `ball_fen` to the new map.
  ball_fen.reset();
  ball_map.clear();
  for (const physics::Point ball : balls) {
    const physics::TablePoint spot = physics::physics2table(ball);
    ball_map.insert(ball_map.end(), {spot.x, spot.y});
  }
}

physics::BallMask LevelTable::offTable() const {
  // The bits below `ball_tot` are the balls played: a total of 10 gives 1023, balls 0 to 9, and 10
  // to 15 are off.
  const physics::BallMask played = physics::maskOf(ball_tot) - 1;
  physics::BallMask off = (ball_map_flag | ~played) & physics::kAllBalls;
  const physics::Layout balls = layout();
  for (int ball = 0; ball < physics::kBallCount; ++ball) {
    const physics::TablePoint spot = physics::physics2table(balls[static_cast<std::size_t>(ball)]);
    const bool onCloth = std::abs(spot.x) <= physics::kClothHalfSize.x && std::abs(spot.y) <= physics::kClothHalfSize.y;
    if (!onCloth) off |= physics::maskOf(ball);
  }
  return off;
}

std::string LevelTable::ballImage(int ball) const {
  const auto own = ball_res.find(ball);
  // The cue ball keeps the standard picture even if the level lists one for it.
  return ball == physics::kCueBall || own == ball_res.end() ? ballMapUri(ball) : own->second;
}

const JudgeStep* LevelTable::judgeStep(int number) const {
  if (number < 1 || number > std::ssize(judge_map)) return nullptr;
  return &judge_map[static_cast<std::size_t>(number - 1)];
}

int LevelTable::requiredBalls() const {
  std::size_t count = 0;
  // A ball named in two steps counts twice.
  for (const JudgeStep& step : judge_map) count += step.inball ? step.inball->size() : 0;
  return static_cast<int>(count);
}

std::string ballMapUri(int number) { return fmt::format("res://ani/ball/ball{}.png", number); }

LevelTable clubTable() {
  LevelTable level;
  level.setLayout(physics::kClubRack);
  return level;
}

std::string schoolLevelUri(int packageid, int levelid) {
  return fmt::format("res://data/school/{}_{}.json", packageid, levelid);
}

std::string challengeLevelUri(int packageid, int levelid) {
  return fmt::format("res://data/challenge/{}_{}.json", packageid, levelid);
}

// Unreadable JSON and out-of-range values both come back empty.
std::optional<LevelTable> parseLevel(std::string_view json) {
  auto level = protocol::fromJson<LevelTable>(json, protocol::Fit::Partial);
  return level && isSound(*level) ? level : std::nullopt;
}

std::string levelToJson(const LevelTable& level) { return protocol::toJson(level); }

namespace {

std::optional<LevelTable> readLevel(const kivo::Files& files, std::string_view uri, bool isLesson) {
  auto level = files.readParsed(uri, [isLesson](const std::string& bytes, const kivo::Resolved&) {
    std::optional<LevelTable> read = parseLevel(bytes);
    // A lesson is graded by its judge steps: without them, a stroke that pots nothing would win it.
    return read && isLesson && read->judge_map.empty() ? std::nullopt : read;
  });
  if (!level) base::log("the level {} is missing or malformed", uri);
  return level;
}

}  // namespace

std::optional<LevelTable> loadLevel(const kivo::Files& files, std::string_view uri) {
  return readLevel(files, uri, false);
}

std::optional<LevelTable> loadLesson(const kivo::Files& files, int packageid, int levelid) {
  return readLevel(files, schoolLevelUri(packageid, levelid), true);
}

LevelTable playableLevel(std::optional<LevelTable> level, std::string_view uri) {
  // `uri` serves only this message.
  if (!level) throw std::runtime_error(fmt::format("the table {} cannot be played", uri));
  return std::move(*level);
}

}  // namespace rozu
