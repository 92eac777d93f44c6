/*
 * Builds the platform services from one environment and connects them to the network's signals.
 * Login sets the analytics user, logout also ends the Facebook session, and an achievement push is
 * recorded. Most services take references into environment_ or to one another, so they rely on the
 * order in which the class declares them.
 */
#include "game/services/services.h"

#include "game/net/network.h"
#include "game/services/analytics.h"
#include "protocol/messages/session.h"

namespace rozu {

// Members are initialised in the order of their declaration, whatever the order here: the agent
// and environment come first, then the owned variants, then the public references to those. PayPal
// and the partner login get a null pointer on anything but Android.
Services::Services(const base::Agent& parent, ServiceEnvironment environment)
    : agent_(parent.child()),
      environment_(std::move(environment)),
      facebook_(Facebook::forPlatform(environment_)),
      billing_(StoreBilling::forPlatform(agent_, environment_)),
      facebook(*facebook_),
      pictures(environment_.files, environment_.phone.pictureServer()),
      shareTexts(environment_.files),
      friendList(agent_, environment_.network, facebook, environment_.clock),
      billing(*billing_),
      paypal(agent_, environment_.os == kivo::Os::Android ? &environment_.phone.paypal() : nullptr,
             environment_.network),
      gcm(environment_, protocol::VersionCheck{}.GoogleVersionCode),
      reminders(environment_, gcm),
      velmsdk(environment_.os == kivo::Os::Android ? &environment_.phone.velmsdk() : nullptr),
      recorder(environment_) {
  Network& network = environment_.network;
  // Refers to the object in environment_, not to a local copy, so the listeners below may keep
  // using it after the constructor returns.
  const Analytics& analytics = environment_.analytics;
  agent_.listen(network.session.onLogin, [&analytics](const auto& login) { analytics.setUserID(login.uid); });
  agent_.listen(network.session.onUpdateTip, [&analytics] { analytics.sendEvent("Launcher", "Version Update Tip"); });
  agent_.listen(network.user.onLogout, [this] { facebook.logout(); });
  agent_.listen(network.pushes.onAchievement, [this](int id) { recorder.recordAchi(id); });
}

// Two requests in a row: the graph gives the picture's address, then the cache downloads it. A
// failure of either ends the chain silently, so a caller should show a placeholder beforehand
// rather than wait.
void Services::fetchFacebookPicture(const std::string& fbid, std::function<void(const std::string& uri)> onPicture) {
  facebook.getPicture(fbid, [this, onPicture = std::move(onPicture)](const graph::PictureReply& reply) {
    if (reply.err) return;
    pictures.download(reply.data.url, [onPicture](const PictureCache::Failure& failure, const std::string& uri) {
      if (!failure) onPicture(uri);
    });
  });
}

}  // namespace rozu
