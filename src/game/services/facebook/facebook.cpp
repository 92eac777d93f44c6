/*
 * Picks the Facebook implementation for the platform and holds the parts that talk to the game
 * server: login with a token, the question whether the account is bound, and the award for
 * sharing.
 */
#include "game/services/facebook/facebook.h"

#include "game/net/network.h"
#include "game/services/analytics.h"
#include "game/services/facebook/android_facebook.h"
#include "game/services/facebook/stub_facebook.h"

namespace rozu {
std::unique_ptr<Facebook> Facebook::forPlatform(const ServiceEnvironment& environment) {
  if (environment.os == kivo::Os::Android) return std::make_unique<AndroidFacebook>(environment);
  return std::make_unique<StubFacebook>(environment);
}

void Facebook::FBLogin(const std::string& token, OnDone done) {
  if (token.empty()) return notify(done, kNoToken);
  environment_.network.user.FBLogin(token, [this, done = std::move(done)](const protocol::LoginReply& reply) {
    notify(done, reply.err);
    if (!reply.err) environment_.analytics.sendEvent("Account Information", "Facebook Login Success");
  });
}

void Facebook::askIfBound(std::function<void(bool bound)> onAnswer) {
  environment_.network.user.getAccountInfo(
      [onAnswer = std::move(onAnswer)](const protocol::AccountInfoReply& reply) { onAnswer(reply.FB); });
}

void Facebook::claimShareAward() {
  UserInfo& userinfo = environment_.network.userinfo;
  const int granted = userinfo.fbShareAward;
  // The count of awards already granted is also the index of the next one, so a count equal to the
  // size of kChips means that none is left.
  if (granted < 0 || granted >= std::ssize(protocol::GiftFBShareAward::kChips)) return;
  // With one award granted, number 2 is claimed, kChips[1] is added and the count becomes 2. Chips
  // and count change only after the server agrees, so a refused claim leaves the same award for
  // the next post.
  environment_.network.gift.FBShareAward(granted + 1, [&userinfo, granted](const protocol::Reply& reply) {
    if (reply.err) return;
    userinfo.gold += protocol::GiftFBShareAward::kChips.at(static_cast<std::size_t>(granted));
    userinfo.fbShareAward = granted + 1;
  });
}

}  // namespace rozu
