#pragma once

#include <deque>
#include <vector>

#include "game/screens/rewards/accordion_page.h"
#include "game/screens/rewards/achievement_row.h"
#include "game/shell/routes/rewards.h"

namespace rozu {

/// Lists every achievement, the earned ones first. Rows are built as the list comes near them.
class AchievementsOverlay {
 public:
  AchievementsOverlay(Client& client, base::Agent agent, routes::Achievements route);

 private:
  void buildNextRow(base::Seconds fetchDelay);
  void updateWindow();

  Client& client_;
  base::Agent agent_;
  AccordionPage page_;
  /// In the order shown.
  std::vector<const protocol::Achievement*> entries_;
  std::deque<AchievementRow> archItems_;
};

}  // namespace rozu
