/*
 * Slides a notice up on a locked stage, then unlocks it and binds the exit and link buttons.
 * Leaving plays the same motion downwards, removes the agent and calls the route's onClose.
 */
#include "game/screens/lobby/notice_popup.h"

#include "engine/host/host.h"
#include "engine/ui/ui.h"
#include "game/client/client.h"
#include "game/shell/settings.h"
#include "game/shell/sounds.h"

namespace rozu {

NoticePopup::NoticePopup(Client& client, base::Agent agent, routes::FirstNews route)
    : client_(client),
      agent_(std::move(agent)),
      onClose_(std::move(route.onClose)),
      layout_(client.ui.load("mode_notice", agent_)) {
  layout_.stage().lock();
  motion_ = layout_.play("data/action/menu", "up", {{"mask", "layer_mask"}, {"layer", "layer_bg"}}, [this] {
    layout_.stage().unlock();
    layout_.on("btt_exit1", [this] { close(); });
    layout_.on("btt_start", [this] { client_.host.openUrl(client_.settings.communityUrl); });
  });
}

// Locks first and does not unlock, so a second tap cannot call onClose_ twice.
void NoticePopup::close() const {
  layout_.stage().lock();
  client_.sounds.playSound("pool_ingame_swoosh");
  motion_.playAction("down", [this] {
    agent_.remove();
    onClose_();
  });
}

}  // namespace rozu
