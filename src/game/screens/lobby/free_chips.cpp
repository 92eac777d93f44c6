/*
 * Drives the free-chip button from the countdown in the user's record. A per-frame callback keeps
 * the button, its effect and the time text in step with that countdown, while `draw` sends the
 * request. After the reply the user's info is requested again.
 */
#include "game/screens/lobby/free_chips.h"

#include <fmt/core.h>

#include "engine/ui/ui.h"
#include "game/client/client.h"
#include "game/net/network.h"
#include "game/services/analytics.h"
#include "game/shell/debug_switches.h"

namespace rozu {

std::string countdownText(base::Seconds left) {
  // The cast drops the fraction, so 75.9 seconds reads 01:15, and 6000 seconds reads 100:00.
  const auto seconds = static_cast<std::int64_t>(left);
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}

FreeChips::FreeChips(Client& client, base::Agent agent, kivo::Layout lobby)
    : client_(client), agent_(std::move(agent)), lobby_(std::move(lobby)) {
  client_.network.user.getAccountInfo(agent_.guard([this](const protocol::AccountInfoReply& account) {
    // The debug switch makes an unlinked account count as linked.
    const bool linked = account.FB || client_.debugcfg.facebook;
    lobby_.show("btt_freechip", linked);
    lobby_.show("btt_fb_login", !linked);
  }));
  client_.ui.effect("ani/effect/outgame/freechip", lobby_.node("layer_freechip_action"), agent_)
      .playAction("ingametip");
  agent_.onFrame([this](base::Seconds, base::Seconds) { updateDraw(); });
}

void FreeChips::updateDraw() const {
  const base::Seconds left = client_.userinfo.drawGoldTime;
  const bool due = left <= 0;
  auto& button = lobby_.get<kivo::Button>("bt_freechip");
  // Set only on a change, since this runs on every frame.
  if (button.enabled() != due) button.setEnabled(due);
  lobby_.show("layer_freechip_action", due);
  lobby_.show("txt_freechip_time", !due);
  if (!due) lobby_.write("txt_freechip_time", countdownText(left), "mid");
}

void FreeChips::draw() {
  if (client_.userinfo.drawGoldTime > 0) return;
  client_.analytics.sendEvent("Main Menu", "Touch Free Chip Button");
  // Tests and sets the flag in one step: a second tap before the reply finds it true and sends no
  // second request.
  if (std::exchange(pending_, true)) return;

  // The chips reach the record even if the lobby has been left by then.
  Network& network = client_.network;
  network.gift.drawGold([&network, settle = agent_.guard([this] { pending_ = false; })](const protocol::Reply&) {
    settle();
    network.user.get_info();
  });
}

}  // namespace rozu
