#pragma once

#include "game/services/phone/facebook_sdk.h"
#include "game/services/sandbox/facebook_sheets.h"
#include "game/services/sandbox/graph_server.h"
#include "game/services/sandbox/journal.h"

namespace rozu::sandbox {

/// Facebook's SDK over local profiles. The token of the last login is cached until a logout.
class FacebookSession final : public FacebookSdk {
 public:
  FacebookSession(const Environment& environment, const base::Agent& agent, GraphServer& graph);

  [[nodiscard]] std::optional<FacebookState> state() const override { return state_; }
  [[nodiscard]] std::string accessToken() const override;
  [[nodiscard]] std::string applicationId() const override { return std::string(kApplicationId); }

  void openForRead() override;
  void openActiveSession() override;
  void closeAndClearTokenInformation() override;

  void request(const GraphRequest& request, OnGraph onCompleted) override;
  void webShareDialog(const Story& story, std::function<void(const FeedOutcome&)> onComplete) override;
  void sendInvite(const std::string& text) override;

 private:
  /// Only the states that end an attempt are announced: the dialog itself shows that one is under way.
  void change(FacebookState state);
  void finishOpening(const Person* profile);

  const Environment& environment_;
  base::Agent agent_;
  GraphServer& graph_;
  FacebookSheets sheets_;
  Journal journal_;
  FacebookState state_;
  /// Set exactly while the session is open.
  const Person* me_ = nullptr;
  int posts_ = 0;
};

}  // namespace rozu::sandbox
