#pragma once

#include "game/services/environment.h"

namespace rozu {

/// Reports the events that are known by an id.
class AnalyticsRecorder {
 public:
  explicit AnalyticsRecorder(const ServiceEnvironment& environment) : environment_(environment) {}

  /// Reports a purchase under its labels in "res://data/config/analyticData.json". Of several rows for one id the last
  /// counts, which for the ids of the gem packs is the endless mode's service.
  void recodeBehavor(int goodsId) const;
  /// Reports that an achievement was earned, unless its id is unknown.
  void recordAchi(int achievementId) const;

 private:
  const ServiceEnvironment& environment_;
};

}  // namespace rozu
