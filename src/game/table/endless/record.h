#pragma once

namespace rozu::endless {

inline constexpr int kStartingLives = 3;
inline constexpr int kMostLives = 5;

/// How a run stands.
struct RunRecord {
  int score = 0;
  /// Chips won.
  int gold = 0;
  /// Lives. A life ball can take it past the most until the next round starts.
  int pole = kStartingLives;
  /// The wave of balls, and the rounds begun; both count from 1.
  int level = 0;
  int round = 0;

  /// Object balls potted, black ones included.
  int inhole = 0;
  /// Red balls potted by the latest stroke that potted any.
  int inholeNum = 0;
  /// Balls pocketed since the last foul, and the most of that which the score display has been told of.
  int max_combo = 0;
  int Max_COMBO = 0;
  int in_giftHoleNum = 0;
  int foulNum = 0;
  /// The last figure of a run's result, after the best combo. Nothing in the endless rules raises it.
  int Kblackball = 0;

  /// How often the lives ran out, and one more than the revives bought.
  int fail = 0;
  int fuhuo = 1;
};

/// What a run is worth if it ends now, term by term.
struct FinalScore {
  explicit FinalScore(const RunRecord& record);

  [[nodiscard]] int total() const { return score + combo + level + stunt; }

  int score;
  int combo;
  /// Levels beyond the eleventh have no bonus.
  int level;
  /// For potting two to five balls with the last stroke that potted any.
  int stunt;
};

}  // namespace rozu::endless
