/*
 * Leads the player from a finished match to the rematch screen through a chain of dialogs. With a
 * new level the level dialog comes first; without one the chain starts at the achievements. Each
 * dialog carries the chain on from its callback, so the next step waits for the player. When no
 * achievement is left, a new level of 3, 4 or 5 offers a mode, and any other case loads the
 * rematch.
 */
#include "game/screens/clubs/menu/level_up_screen.h"

#include "base/log.h"
#include "game/client/achievement_dialog.h"
#include "game/client/client.h"
#include "game/net/network.h"
#include "game/services/services.h"
#include "game/shell/configurations.h"
#include "game/shell/routes/endless.h"
#include "game/shell/routes/friends.h"
#include "game/shell/routes/lessons.h"
#include "game/shell/sounds.h"

namespace rozu {
namespace {

using Popup = routes::Milestone::Id;

constexpr int kLessonsLevel = 3;
constexpr int kFriendsLevel = 4;
constexpr int kEndlessLevel = 5;

}  // namespace

LevelUpScreen::LevelUpScreen(Client& client, base::Agent agent, routes::LevelUp route)
    : client_(client), agent_(std::move(agent)), match_(std::move(route.match)) {
  if (!match_.levelup) {
    announceNextAchievement();
    return;
  }
  client_.sounds.playSound("dialog_levelup");
  // Given for both of the milestone's callbacks, so either answer goes on to the achievements.
  const auto next = [this] { announceNextAchievement(); };
  client_.navigator.open(agent_, routes::Milestone{Popup::LevelUp, next, next});
}

void LevelUpScreen::announceNextAchievement() {
  std::vector<int>& waiting = client_.userinfo.achTip;
  while (!waiting.empty()) {
    const int id = waiting.front();
    // Taken off before its dialog opens: the callback comes back to this loop and must find the
    // next id, and an id without texts must not hold up the rest.
    waiting.erase(waiting.begin());
    if (congratulate(id)) return;
  }
  announceUnlockedMode();
}

bool LevelUpScreen::congratulate(int achievementId) {
  const protocol::Achievement* achievement = client_.configs.achievement().find(achievementId);
  if (achievement == nullptr || !client_.services.shareTexts.achievement(achievementId)) {
    base::warn("Achievement {} has no texts to announce it with", achievementId);
    return false;
  }
  openAchievementDialog(client_, *achievement, [this] { announceNextAchievement(); });
  return true;
}

void LevelUpScreen::announceUnlockedMode() {
  // Without a new level this is 0, which matches no case and goes to the rematch.
  switch (match_.levelup.value_or(0)) {
    case kLessonsLevel:
      return offerMode<routes::LessonList>(Popup::LessonsOpen);
    case kFriendsLevel:
      return offerMode<routes::Friends>(Popup::FriendsOpen);
    case kEndlessLevel:
      return offerMode<routes::EndlessLobby>(Popup::EndlessOpen);
    default:
      return goToRematch();
  }
}

template <class Route>
void LevelUpScreen::offerMode(Popup popup) {
  const auto playNow = [this] {
    // Playing the new mode gives up the rematch, so that is cancelled before the route loads.
    // Declining cancels nothing.
    client_.network.play.cancel();
    client_.navigator.load(Route{});
  };
  client_.navigator.open(agent_, routes::Milestone{popup, playNow, [this] { goToRematch(); }});
}

void LevelUpScreen::goToRematch() const {
  routes::Matchmaking rematch;
  // A filled `finished` makes the matchmaking screen show the result instead of searching.
  rematch.finished = match_;
  client_.navigator.load(std::move(rematch));
}

}  // namespace rozu
