/*
 * Tells the navigator which class shows each rewards route. The lucky spin is registered as a
 * screen of its own, while achievements, login bonus and mailbox are overlays.
 */
#include "game/screens/rewards/screens.h"

#include "game/client/client.h"
#include "game/screens/rewards/achievements_overlay.h"
#include "game/screens/rewards/login_bonus_panel.h"
#include "game/screens/rewards/mailbox_overlay.h"
#include "game/screens/rewards/spin/spin_screen.h"

namespace rozu {

void addRewardScreens(Client& client) {
  client.navigator.addScreen<routes::LuckySpin, Punchboard>(client);
  client.navigator.addOverlay<routes::Achievements, AchievementsOverlay>(client);
  client.navigator.addOverlay<routes::LoginBonus, LoginBonusPanel>(client);
  client.navigator.addOverlay<routes::Mailbox, MailboxOverlay>(client);
}

}  // namespace rozu
