#pragma once

#include <optional>

#include "base/agent.h"
#include "engine/framework/async.h"
#include "game/shell/routes/boot.h"

namespace rozu {

struct Boot;
struct Client;

/// After every sign-in: sets the player's language, fetches what the menus show, and opens the first of them.
class LocaleScreen {
 public:
  LocaleScreen(Boot& boot, base::Agent agent, routes::LoadingLocale route);

 private:
  using Done = kivo::async::Done;

  void get_info();
  void wakeServices(const Done& done);
  void fetchRecord(const Done& done);
  void fetchLessons(const Done& done);
  void fetchFriends(const Done& done);
  void showNewNotice(const Done& done);
  void askForLoginReward();
  void offerRetry(const std::string& error);
  /// `rewardDay` is absent when no daily reward is due.
  void enterFirstMenu(std::optional<int> rewardDay);

  Boot& boot_;
  Client& client_;
  base::Agent agent_;
};

}  // namespace rozu
