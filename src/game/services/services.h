#pragma once

#include <memory>

#include "game/services/analytics_recorder.h"
#include "game/services/environment.h"
#include "game/services/facebook/facebook.h"
#include "game/services/facebook/picture_cache.h"
#include "game/services/facebook/share_texts.h"
#include "game/services/friend_list.h"
#include "game/services/partner_login.h"
#include "game/services/push/push_bridge.h"
#include "game/services/push/reminders.h"
#include "game/services/store/paypal.h"
#include "game/services/store/store_billing.h"

namespace rozu {

/// The platform's services, each in the variant for the OS that the game behaves as. See docs/services.md.
///
///     services.facebook.share(services.shareTexts.endless(score), agent.guard([this](auto&&...) { unlock(); }));
///
/// They outlive every screen, so a screen guards the callbacks that it hands them.
class Services {
 public:
  /// Runs on a child of `parent`, which should outlive every screen.
  Services(const base::Agent& parent, ServiceEnvironment environment);
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  /// Hands over the resource name of somebody's 64-pixel profile picture, or never calls back.
  void fetchFacebookPicture(const std::string& fbid, std::function<void(const std::string& uri)> onPicture);

 private:
  // First, because everything below is built from them.
  base::ScopedAgent agent_;
  ServiceEnvironment environment_;
  std::unique_ptr<Facebook> facebook_;
  std::unique_ptr<StoreBilling> billing_;

 public:
  Facebook& facebook;
  PictureCache pictures;
  ShareTexts shareTexts;
  FriendList friendList;

  StoreBilling& billing;
  Paypal paypal;

  PushBridge gcm;
  Reminders reminders;

  PartnerLogin velmsdk;
  AnalyticsRecorder recorder;
};

}  // namespace rozu
