#pragma once

#include "base/agent.h"
#include "engine/ui/layout/layout.h"
#include "game/shell/routes/endless.h"

namespace rozu {

struct Client;

/// The settling of a week, with four sample rows.
class WeekPopup {
 public:
  WeekPopup(Client& client, base::Agent agent, routes::EndlessWeek route);

 private:
  void slide(std::string_view action, std::function<void()> then) const;

  Client& client_;
  base::Agent agent_;
  routes::EndlessWeek route_;
  kivo::Layout layout_;
};

}  // namespace rozu
