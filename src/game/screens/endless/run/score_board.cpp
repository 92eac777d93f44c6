/*
 * Writes the figures of a run over the table. The level, shots and chips are set at once on each
 * show, while a changed score counts up from the last target.
 */
#include "game/screens/endless/run/score_board.h"

#include <utility>

#include "game/dialogs/art_font/art_text.h"
#include "game/shell/tweens.h"

namespace rozu {
namespace {

constexpr double kScoreScale = 0.3;

}  // namespace

ScoreBoard::ScoreBoard(const ArtText& artText, base::Agent agent, kivo::Layout layout)
    : artText_(artText), agent_(std::move(agent)), layout_(std::move(layout)) {
  layout_.write("txt_score", "Score", "left26white");
  layout_.write("txt_level", "Levels", "left18white");
  layout_.write("txt_round", "Shots", "left18white");
  // Draws the first 0 itself, because show skips a score equal to recordNumber_, which starts at
  // 0.
  writeScore(0, 1);
  show({});
}

bool ScoreBoard::show(const endless::RunRecord& record) {
  layout_.write("txt_levelnum", std::to_string(record.level), "left");
  layout_.write("txt_roundnum", std::to_string(record.inhole), "left");
  artText_.ColorNumText(layout_.node("layer_time"), std::to_string(record.gold), glyphs::NumberColor::Money);
  if (record.score == recordNumber_) return false;

  // The target moves at once, not when the count ends: going from 300 to 500 and then to 600, the
  // second count starts at 500 even if the first was still running.
  count_ = updateText(agent_, std::exchange(recordNumber_, record.score), record.score,
                      [this](std::int64_t score, double swell) { writeScore(score, swell); });
  return true;
}

void ScoreBoard::writeScore(std::int64_t score, double swell) const {
  artText_.setArGTText_R(layout_.node("txt_scorenum"), std::to_string(score), {.scale = kScoreScale * swell});
}

}  // namespace rozu
