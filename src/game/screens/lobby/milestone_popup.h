#pragma once

#include <functional>

#include "base/agent.h"
#include "engine/ui/layout/layout.h"
#include "game/shell/routes/lobby.h"

namespace rozu {

struct Client;

/// Announces the tutorial's end, a new level or a mode that has opened.
class MilestonePopup {
 public:
  MilestonePopup(Client& client, base::Agent agent, routes::Milestone route);
  MilestonePopup(const MilestonePopup&) = delete;
  MilestonePopup& operator=(const MilestonePopup&) = delete;

 private:
  struct Page;
  static const Page& pageOf(routes::Milestone::Id id);

  void enter();
  /// Blinks for as long as the popup is open.
  void blinkLights(const char* action, std::function<void()> afterFirstPass) const;
  void showLevelBadge() const;
  void rise();
  void fall(std::function<void()> then) const;
  void confirm() const;
  void finish(const routes::Callback& callback) const;

  Client& client_;
  base::Agent agent_;
  routes::Milestone route_;
  const Page& page_;
  kivo::Layout layout_;
  kivo::Action motion_;
};

}  // namespace rozu
