#pragma once

#include "base/agent.h"
#include "engine/ui/layout/layout.h"
#include "game/shell/routes/lobby.h"

namespace rozu {

struct Client;

/// A one-page notice whose button opens the community's page.
class NoticePopup {
 public:
  NoticePopup(Client& client, base::Agent agent, routes::FirstNews route);
  NoticePopup(const NoticePopup&) = delete;
  NoticePopup& operator=(const NoticePopup&) = delete;

 private:
  void close() const;

  Client& client_;
  base::Agent agent_;
  routes::Callback onClose_;
  kivo::Layout layout_;
  kivo::Action motion_;
};

}  // namespace rozu
