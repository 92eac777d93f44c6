/*
 * Takes the player from a finished sign-in to the first menu. The constructor puts up the
 * connecting overlay, sets the language and starts a series of steps, each of which reports
 * through its Done callback. An error at the end of the series opens a retry dialog that starts it
 * again from the first step. Without one, the check-in reply decides which screen is loaded and
 * whether a reward step goes with it.
 */
#include "game/screens/boot/locale_screen.h"

#include "engine/framework/engine.h"
#include "engine/framework/resource_filter.h"
#include "game/client/client.h"
#include "game/dialogs/dialogs.h"
#include "game/dialogs/news_dialog.h"
#include "game/net/network.h"
#include "game/screens/boot/boot.h"
#include "game/services/analytics.h"
#include "game/services/services.h"
#include "game/shell/locale.h"
#include "game/shell/record.h"
#include "game/shell/routes/lobby.h"
#include "game/shell/routes/rewards.h"
#include "game/shell/settings.h"
#include "game/shell/sounds.h"
#include "game/update/http_client.h"
#include "game/update/notice_board.h"
#include "game/update/packs.h"

namespace rozu {
namespace {

// The series takes an empty result as success, so the text is filled in only when there is an
// error.
kivo::async::Error textOf(const std::optional<protocol::Error>& error) {
  return error ? kivo::async::Error(error->text()) : std::nullopt;
}

/// Announces the reward of `day`, and collects it when the player says OK.
routes::Step loginReward(Client& client, int day) {
  // This step runs later, on the screen whose route it is handed to, so it captures the client and
  // the day and nothing of LocaleScreen.
  return [&client, day](const routes::Callback& done) {
    const auto collected = [&client, done](const protocol::Reply&) {
      client.sounds.playSound("pool_select_money");
      done();
    };
    // Asked for when the step runs, not when it is made, so that the callback is bound to the
    // screen that shows the dialog.
    const base::Agent screen = client.navigator.currentAgent();
    client.dialogs.open({.id = DialogId::LoginReward, .ok = [&client, day, collected, screen] {
                           client.network.checkin.checkin(day, screen.guard(collected));
                           // The lucky spin that follows is its first offer too, which must not come again today.
                           GuideRequests& guide = client.network.guide;
                           if (!guide.isGuideCompleted(kFirstSpinStep)) guide.setGuideCompleted(kFirstSpinStep);
                         }});
  };
}

}  // namespace

LocaleScreen::LocaleScreen(Boot& boot, base::Agent agent, routes::LoadingLocale /*route*/)
    : boot_(boot), client_(boot.client), agent_(std::move(agent)) {
  boot_.overlay.showConnecting();
  // Tied to the end of the agent, so the overlay comes down however this screen ends and
  // enterFirstMenu need not do it.
  agent_.onDestroy([this] { boot_.overlay.hide(); });
  // The filter takes the language that load() returned, not the recorded one. Both lines come
  // before get_info(), whose last step may open a dialog.
  const std::string language = client_.locale.load(client_.engine.files(), client_.record.locale());
  client_.engine.resourceFilter().setLocaleSubdirFilter(language);
  get_info();
}

// Builds the list anew at each call, so a retry also repeats the steps that had succeeded.
void LocaleScreen::get_info() {
  std::vector<kivo::async::Task> steps;
  for (const auto step : {&LocaleScreen::wakeServices, &LocaleScreen::fetchRecord, &LocaleScreen::fetchLessons,
                          &LocaleScreen::fetchFriends, &LocaleScreen::showNewNotice}) {
    steps.emplace_back(agent_.guard(std::bind_front(step, this)));
  }
  kivo::async::series(agent_, std::move(steps), agent_.guard([this](const kivo::async::Error& error) {
    // Only fetchRecord and fetchFriends can bring an error here; the other steps call done without
    // one.
    if (error) return offerRetry(*error);
    askForLoginReward();
  }));
}

void LocaleScreen::wakeServices(const Done& done) {
  Services& services = client_.services;
  if (client_.settings.payment.google) services.billing.querying();
  if (client_.settings.payment.appstore) services.billing.querying();
  services.gcm.registerDevice();
  services.reminders.init();
  done();
}

void LocaleScreen::fetchRecord(const Done& done) {
  client_.network.user.get_info([done](const protocol::Reply& reply) { done(textOf(reply.err)); }, true);
}

// The reply is dropped, error and all, so a failure to get the lessons does not hold the player
// back.
void LocaleScreen::fetchLessons(const Done& done) {
  client_.network.school.get_list([done](const protocol::Reply&) { done(); });
}

void LocaleScreen::fetchFriends(const Done& done) {
  client_.services.friendList.updateTrevloFriendList(
      [done](const std::optional<protocol::Error>& error) { done(textOf(error)); });
}

// Without a new notice the series goes on at once; with one it waits for the news dialog's
// callback.
void LocaleScreen::showNewNotice(const Done& done) {
  checkNoticeBoard(client_.http, client_.engine.files(), client_.settings, agent_.guard([this, done](bool isNew) {
    if (!isNew) return done();
    openNewsDialog(client_.dialogs, agent_, NewsTab::Notice, [done] { done(); });
  }));
}

// The first callback carries the day, as reply.total. The second drops its reply and enters
// without a reward, so neither leads to the retry dialog.
void LocaleScreen::askForLoginReward() {
  client_.network.checkin.canCheckin(
      agent_.guard([this](const protocol::CheckinDayReply& reply) { enterFirstMenu(reply.total); }),
      agent_.guard([this](const protocol::Reply&) { enterFirstMenu(std::nullopt); }));
}

void LocaleScreen::offerRetry(const std::string& error) {
  client_.analytics.sendEvent("Launcher", "connect", "err:" + error);
  client_.dialogs.openNetworkDialog(DialogId::NoNetwork, agent_.guard([this] { get_info(); }));
}

// For day 3 with the "punchboard" pack present, the lucky spin opens and gets the reward as its
// `pre` step. Without the pack, the lobby gets the same step as `loginReward`.
void LocaleScreen::enterFirstMenu(std::optional<int> rewardDay) {
  if (!rewardDay) {
    client_.navigator.load(routes::Lobby{.first = true});
  } else if (client_.packs.check("punchboard")) {
    client_.navigator.load(routes::LuckySpin{.pre = loginReward(client_, *rewardDay)});
  } else {
    client_.navigator.load(routes::Lobby{.first = true, .loginReward = loginReward(client_, *rewardDay)});
  }

  // The flag is removed once the time is sent, so that a later pass through this screen does not
  // report the same connection again.
  if (!boot_.flagForConnect.alive()) return;
  client_.analytics.sendUserTiming("Launcher", "connect", boot_.flagForConnect.time());
  client_.analytics.sendEvent("Launcher", "connect");
  boot_.flagForConnect.remove();
}

}  // namespace rozu
