#pragma once

#include "game/services/facebook/facebook.h"

namespace rozu {

/// Facebook on the desktop and on iOS: no login ever succeeds, and developers get sample lists.
class StubFacebook final : public Facebook {
 public:
  explicit StubFacebook(const ServiceEnvironment& environment) : Facebook(environment) {}

  /// The developer switch `facebook`.
  [[nodiscard]] bool isOpened() const override;
  void login(OnToken onToken) override { notify(onToken, ""); }
  void restore(OnToken onToken) override { notify(onToken, ""); }
  void logout() override {}
  void loginWithToken(const std::string& /*token*/, OnToken onToken) override { notify(onToken, ""); }
  /// Acts out a refusal.
  void bindFB(OnDone done) override;

  /// Earns the award although nothing is posted.
  void share(const std::optional<Story>& story, OnShared onShared) override;
  void sendInvite(const std::optional<std::string>& text, OnDone done) override;

  void getInfo(OnReply<graph::PersonReply> onReply) override;
  void getUserInfo(OnReply<graph::PersonReply> onReply) override;
  void getFriendsList(OnReply<graph::FriendsReply> onReply) override;
  void getScores(OnReply<graph::ScoresReply> onReply) override;
  void getScoresList(OnReply<graph::ScoresReply> onReply) override;
  void updateScores(int /*score*/, OnReply<graph::ScoresReply> onReply) override { getScores(std::move(onReply)); }
  void getPicture(const std::string& id, OnReply<graph::PictureReply> onReply) override;

  void makeTestText(const std::string& text) override;
};

}  // namespace rozu
