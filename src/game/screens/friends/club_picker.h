#pragma once

#include <string_view>

#include "base/agent.h"
#include "engine/framework/text/text_styles.h"
#include "engine/ui/layout/layout.h"
#include "game/client/clubs/club_carousel.h"
#include "game/shell/routes/friends.h"

namespace rozu {

struct Client;

/// Slides over the friends screen for the player to choose the club of a challenge.
class ClubPicker {
 public:
  ClubPicker(Client& client, base::Agent agent, routes::ClubPicker route);
  ClubPicker(const ClubPicker&) = delete;
  ClubPicker& operator=(const ClubPicker&) = delete;

 private:
  void fitScreen() const;
  void showChips() const;
  void goLive();
  void choose(int club);
  void close();

  Client& client_;
  base::Agent agent_;
  routes::ClubPicker route_;
  kivo::Layout layout_;
  ClubCarousel carousel_;
};

}  // namespace rozu
