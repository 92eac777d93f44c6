#pragma once

#include <string_view>

#include "base/agent.h"
#include "engine/ui/layout/layout.h"
#include "game/screens/friends/sliding_page.h"
#include "game/shell/routes/friends.h"
#include "game/shell/routes/shop.h"

namespace rozu {

/// The player card's older form: a whole screen, with the balances and two awards.
class ProfileOverlay {
 public:
  ProfileOverlay(Client& client, base::Agent agent, routes::Profile route);

 private:
  void bindButtons();
  void refresh() const;
  void showAward(std::string_view kind, char starPrefix, int grade) const;
  void openShop(routes::Shop::Tab tab) const;
  void changeName() const;
  void close() const;

  Client& client_;
  base::Agent agent_;
  routes::Profile route_;
  kivo::Layout layout_;
  SlidingPage page_;
};

}  // namespace rozu
