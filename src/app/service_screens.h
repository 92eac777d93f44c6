#pragma once

#include "game/services/environment.h"

namespace rozu {

struct Client;

/// Opens the dialogs and loads the screens that the services ask for.
class ServiceScreens final : public ServiceFrontEnd {
 public:
  /// Does not touch `client`, which may still be under construction.
  explicit ServiceScreens(Client& client) : client_(client) {}

  void showCannotBind(Action ok, Action cancel) override;
  void fbLoginError() override;
  void loadLocale() override;
  void loadRelink() override;
  [[nodiscard]] base::Agent screenAgent() const override;

 private:
  Client& client_;
};

}  // namespace rozu
