/*
 * Declares the Android side of the Facebook interface, which keeps at most one waiting login, a
 * cache of pictures and a limit on picture look-ups. The SDK reports session changes through
 * listening_, and the methods read the current state from the SDK instead of keeping a copy.
 */
#pragma once

#include <map>

#include "game/services/facebook/facebook.h"
#include "game/services/work_slots.h"

namespace rozu {

/// Facebook through the phone's SDK.
class AndroidFacebook final : public Facebook {
 public:
  explicit AndroidFacebook(const ServiceEnvironment& environment);

  // False also when the SDK has no state to give, as an empty optional equals no state.
  [[nodiscard]] bool isOpened() const override { return sdk_.state() == FacebookState::Opened; }
  void login(OnToken onToken) override;
  void restore(OnToken onToken) override;
  // Does not answer a waiting login itself; that one hears of it through a state change.
  void logout() override { sdk_.closeAndClearTokenInformation(); }
  void loginWithToken(const std::string& token, OnToken onToken) override;
  void bindFB(OnDone done) override;

  void share(const std::optional<Story>& story, OnShared onShared) override;
  void sendInvite(const std::optional<std::string>& text, OnDone done) override;

  void getInfo(OnReply<graph::PersonReply> onReply) override;
  void getUserInfo(OnReply<graph::PersonReply> onReply) override;
  void getFriendsList(OnReply<graph::FriendsReply> onReply) override;
  void getScores(OnReply<graph::ScoresReply> onReply) override;
  void getScoresList(OnReply<graph::ScoresReply> onReply) override;
  /// Fails: the game does not ask for the right to publish scores.
  void updateScores(int score, OnReply<graph::ScoresReply> onReply) override;
  void getPicture(const std::string& id, OnReply<graph::PictureReply> onReply) override;

  void makeTestText(const std::string& text) override;

 private:
  static constexpr int kParallelPictureLookUps = 5;

  void stateChanged(FacebookState state);
  void bindWith(const std::string& token, const OnDone& done);
  void switchAccount(const std::string& token);
  /// Sees that the account is bound and tries to open the session. `then` gets only the binding's error.
  void prepare(std::string_view button, OnDone then);
  void post(const Story& story, const OnShared& onShared);
  void lookUpPicture(const std::string& id, const OnReply<graph::PictureReply>& onReply);
  template <class Body>
  void ask(const GraphRequest& request, OnReply<protocol::ReplyWith<Body>> onReply);

  // Belongs to the phone in the environment, which must outlive this object.
  FacebookSdk& sdk_;
  // Ends the subscription together with this object, since the listener holds a pointer to it.
  base::ScopedConnection listening_;
  // Empty while no login waits.
  OnToken pendingLogin_;
  // Successful replies by profile id, kept for the life of this object.
  std::map<std::string, graph::PictureReply> pictures_;
  WorkSlots pictureSlots_{kParallelPictureLookUps};
};

}  // namespace rozu
