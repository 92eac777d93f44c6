/*
 * Shows the achievements in an AccordionPage and builds their rows bit by bit. Entries, page rows
 * and `archItems_` share one index, which holds because the entries are sorted before the first
 * row is built and no row is removed. After the page has arrived, updateWindow() runs each frame
 * to build rows ahead of the scroll and hide those far from view.
 */
#include "game/screens/rewards/achievements_overlay.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "game/client/client.h"
#include "game/net/user_info.h"
#include "game/services/analytics.h"
#include "game/shell/configurations.h"

namespace rozu {
namespace {

constexpr AccordionPage::Design kDesign{.frame = "class_achievementmain",
                                        .row = "class_achievementlevel",
                                        .rowPitch = 106,
                                        .extension = 128,
                                        .floor = -238,
                                        .feel = kivo::kLongListFeel};

constexpr std::size_t kRowsAtEntry = 6;
/// The rows that are shown, around the one at the bottom edge.
constexpr int kRowsBefore = 6;
constexpr int kRowsAfter = 2;
constexpr base::Seconds kFetchGap = 0.5;

}  // namespace

AchievementsOverlay::AchievementsOverlay(Client& client, base::Agent agent, routes::Achievements route)
    : client_(client), agent_(std::move(agent)), page_(client, agent_, kDesign, std::move(route.onClose)) {
  client_.analytics.setScreen("Achievement Screen");
  for (const protocol::Achievement& entry : client_.configs.achievement().entries) entries_.push_back(&entry);
  // Claimed achievements count as earned here, since they keep their entry in the map. Each group
  // keeps the order of the configuration, and the size of the first group is the count in the
  // title.
  const auto firstUnearned = std::stable_partition(entries_.begin(), entries_.end(), [this](const auto* entry) {
    return client_.userinfo.achievement.contains(entry->id);
  });
  page_.frame().write("txt_getachivement", fmt::format("{}/{}", firstUnearned - entries_.begin(), entries_.size()),
                      "mid");

  for (std::size_t row = 0; row < std::min(kRowsAtEntry, entries_.size()); ++row) {
    buildNextRow(kFetchGap * static_cast<double>(row));
  }
  page_.slideIn([this] { agent_.onFrame([this](base::Seconds, base::Seconds) { updateWindow(); }); });
}

void AchievementsOverlay::buildNextRow(base::Seconds fetchDelay) {
  const std::size_t index = archItems_.size();
  // The callback takes an index because the AchievementRow does not exist yet. Appending to the
  // deque leaves the older rows where they are, which their own handlers need, as they hold
  // `this`.
  const kivo::Layout row = page_.addRow([this, index] { archItems_[index].showRewardPicture(); });
  archItems_.emplace_back(client_, row, *entries_[index], fetchDelay);
}

void AchievementsOverlay::updateWindow() {
  // At scrolled() 1000 this is ceil(9.43) = 10, so rows 4 to 12 are shown, or 3 to 12 with one
  // open. Rows count from 1 here.
  const int atBottom = static_cast<int>(std::ceil(page_.scrolled() / kDesign.rowPitch));
  // An open row above pushes one more into view.
  const int first = atBottom - kRowsBefore - (page_.hasOpenRow() ? 1 : 0);
  const int last = std::min(atBottom + kRowsAfter, static_cast<int>(entries_.size()));
  while (std::ssize(archItems_) < last && !page_.moving()) buildNextRow(0);

  int number = 1;
  for (const kivo::Layout& row : page_.rows()) {
    row.root().setVisible(number >= first && number <= last);
    ++number;
  }
}

}  // namespace rozu
