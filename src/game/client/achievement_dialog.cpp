#include "game/client/achievement_dialog.h"

#include <utility>

#include "game/client/client.h"
#include "game/dialogs/dialogs.h"
#include "game/services/services.h"
#include "protocol/config/rewards.h"

namespace rozu {

void openAchievementDialog(Client& client, const protocol::Achievement& achievement, std::function<void()> onClose) {
  const auto share = [&services = client.services, id = achievement.id](const DialogAnswer& answer) {
    services.facebook.share(services.shareTexts.achievement(id), [answer](const auto& error, const std::string&) {
      error ? answer.stayOpen() : answer.close({});
    });
  };
  client.dialogs.open({.id = DialogId::Achievement,
                       .font_word = achievement.txt_describe,
                       .txt_achivement_title = achievement.txt_levelname,
                       .achievementid = achievement.id,
                       .waitOk = share,
                       .overCallback = std::move(onClose)});
}

}  // namespace rozu
