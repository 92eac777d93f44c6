#pragma once

#include "base/agent.h"
#include "engine/ui/layout/layout.h"
#include "game/table/endless/record.h"

namespace rozu {

class ArtText;

/// The figures over an endless table: score, level, balls potted and chips won.
class ScoreBoard {
 public:
  ScoreBoard(const ArtText& artText, base::Agent agent, kivo::Layout layout);
  ScoreBoard(const ScoreBoard&) = delete;
  ScoreBoard& operator=(const ScoreBoard&) = delete;

  /// True when the score has changed; it then counts to its new value.
  bool show(const endless::RunRecord& record);

 private:
  void writeScore(std::int64_t score, double swell) const;

  const ArtText& artText_;
  base::Agent agent_;
  kivo::Layout layout_;
  /// Where the count is heading.
  int recordNumber_ = 0;
  base::ScopedConnection count_;
};

}  // namespace rozu
