/*
 * Translates ids into readable analytics events. Goods are looked up in a label file that is read
 * anew on each call, achievements in the loaded configuration; an unknown goods id gives a
 * warning, an unknown achievement nothing.
 */
#include "game/services/analytics_recorder.h"

#include "game/services/analytics.h"
#include "game/shell/configurations.h"
#include "game/shell/data_file.h"

namespace rozu {
namespace {

struct LabelledGoods {
  std::string group;
  std::string itemType;
  /// By goods id.
  std::map<int, std::string> labels;
  PROTOCOL_FIELDS(group, itemType, labels);
};

struct LabelTable {
  std::vector<LabelledGoods> shopData;
  PROTOCOL_FIELDS(shopData);
};

}  // namespace

void AnalyticsRecorder::recodeBehavor(int goodsId) const {
  const auto table = readDataFile<LabelTable>(environment_.files, "res://data/config/analyticData.json");
  // Searches from the back, so the last matching row wins: if rows 2 and 5 both hold the id, row 5
  // is reported.
  const auto goods = std::find_if(table.shopData.rbegin(), table.shopData.rend(),
                                  [goodsId](const LabelledGoods& kind) { return kind.labels.contains(goodsId); });
  if (goods == table.shopData.rend()) return base::warn("Goods {} have no analytics label", goodsId);
  // The search accepts only rows that contain the id, so at() cannot throw here.
  environment_.analytics.sendEvent(goods->group, goods->itemType, goods->labels.at(goodsId));
}

void AnalyticsRecorder::recordAchi(int achievementId) const {
  if (const protocol::Achievement* achievement = environment_.configs.achievement().find(achievementId)) {
    environment_.analytics.sendEvent("Achievement", " Unlock Achievement", achievement->txt_levelname);
  }
}

}  // namespace rozu
