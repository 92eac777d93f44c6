/*
 * Shows how the final score is made up while sending it to the server. The constructor locks the
 * stage and writes the figures, ins starts the upload and the fade together, and present follows
 * the fade with the stamped total and the buttons. The lock from the constructor is released by
 * the upload's reply. Leaving removes the layout, then the agent, and hands control back through
 * onClose.
 */
#include "game/screens/endless/run/result_overlay.h"

#include <array>

#include <fmt/format.h>

#include "engine/framework/transition.h"
#include "engine/ui/ui.h"
#include "game/client/client.h"
#include "game/client/edge_shift.h"
#include "game/dialogs/art_font/art_text.h"
#include "game/net/network.h"
#include "game/services/analytics.h"
#include "game/services/services.h"
#include "game/shell/screen_mode.h"
#include "game/shell/sounds.h"
#include "game/shell/tweens.h"

namespace rozu {
namespace {

using endless::FinalScore;

constexpr base::Seconds kFadeTime = 0.2;
/// After the fade: when the entrance stamps the final score in, and when the buttons come.
constexpr base::Seconds kStampDelay = 1;
// Counted from the same moment as kStampDelay, so the buttons come two seconds after the stamp.
constexpr base::Seconds kButtonsDelay = 3;

// The pointer to member lets one loop read every part of the final score.
struct Term {
  const char* caption;
  int FinalScore::*points;
  const char* node;
  const char* style;
};

// The order sets the caption's row: "Score" goes to txt_challenge_target1 and "Stunt" to
// txt_challenge_target4. The points go to the node named in the entry, so a new entry needs both
// nodes in the layout.
constexpr auto kTerms = std::to_array<Term>({
    {"Score", &FinalScore::score, "txt_challenge_redball", "mid24yellow1"},
    {"Combo", &FinalScore::combo, "txt_challenge_addball", "mid24yellow2"},
    {"Levels", &FinalScore::level, "txt_challenge_level", "mid24yellow4"},
    {"Stunt", &FinalScore::stunt, "txt_challenge_fouls", "mid24yellow3"},
});

}  // namespace

EndlessResult::EndlessResult(Client& client, base::Agent agent, const endless::RunRecord& record,
                             std::function<void()> onClose)
    : client_(client),
      agent_(std::move(agent)),
      score_(record),
      onClose_(std::move(onClose)),
      layout_(client.ui.load("mode_winlose_1", agent_)) {
  layout_.stage().lock();
  layout_.show("layer_challenge_result");
  shiftToEdges(layout_, {client_.screenMode.widthModify, 0},
               {{"move_layer_challenge_facebook", 1.6}, {"move_img_challenge_light", 1.6}});
  // The record is not kept, so whatever needs its chips or level must be done here.
  writeFigures(record.gold);
  report(record.level);
  agent_.setTimeout(0, [this] { ins(); });
}

void EndlessResult::writeFigures(int chips) const {
  layout_.write("txt_reward", "Award", "mid");
  layout_.write("txt_rewardfont", std::to_string(chips), "mid");
  for (int row = 1; const Term& term : kTerms) {
    layout_.write(fmt::format("txt_challenge_target{}", row++), term.caption, "mid");
    layout_.write(term.node, fmt::format("+{}", score_.*term.points), term.style);
  }
  // Written before ins sends this run, so it is the weekly score as known until then.
  client_.artText.setArGTText_wMO(layout_.node("txt_historyscore"),
                                  std::to_string(client_.userinfo.weeklyScore().curscore));
}

void EndlessResult::report(int level) const {
  const Analytics& analytics = client_.analytics;
  analytics.setScreen("Challenge Result Screen");
  analytics.sendEvent("Challenge", fmt::format("Finish Grade of level{}", level), "Challenge Level");
  analytics.sendEvent("Challenge", fmt::format("Finish score of {}", score_.total()), "Challenge Level1-Level11 Score");
}

void EndlessResult::ins() {
  upload();
  const kivo::Node background = layout_.node("layer_bg").setAlpha(0).show();
  kivo::transition::change(agent_, background, kFadeTime, &kivo::Node::setAlpha, 0, 1, [this] { present(); });
}

void EndlessResult::upload() const {
  const int total = score_.total();
  // The reply's callback holds the friend list, the total and the stage but not `this`, so it does
  // not depend on the overlay's fields. An error leaves the friend list without the new total, but
  // the stage is unlocked either way.
  client_.network.challenge.updateScore(
      total, [&friendList = client_.services.friendList, total, stage = layout_.stage()](const protocol::Reply& reply) {
        if (!reply.err) friendList.uploadScore(total);
        stage.unlock();
      });
}

void EndlessResult::present() {
  client_.sounds.playSound("pool_ingame_win");
  layout_.play("ani/effect/grade_challenge/grade_challenge", "winlose");
  agent_.setTimeout(kStampDelay, [this] {
    // Counts from 0 up to the total; swell scales the digits at each step of the count.
    updateText(agent_, 0, score_.total(), [this](std::int64_t score, double swell) {
      client_.artText.setArGTText_R(layout_.node("txt_finaldigits"), std::to_string(score), {.scale = swell});
    });
  });
  // The buttons are bound at once below, but their layer stays out of sight until the total has
  // been stamped in.
  agent_.setTimeout(kButtonsDelay, [this] { layout_.show("layer_win_challenge"); });

  layout_.on("btf_midbt28yellow_3__QUIT", [this] { leave(); });
  layout_.on("btf_midbt28green_3__CONTINUE", [this] { leave(); });
  layout_.on("btt_challenge_facebook", [this] { share(); });
}

void EndlessResult::share() const {
  Services& services = client_.services;
  const kivo::Stage stage = layout_.stage();
  stage.lock();
  client_.analytics.sendEvent("Facebook", "Touch Share Button in Challenge Mode");
  // The callback accepts whatever arguments come, so the stage is released whatever the outcome.
  services.facebook.share(services.shareTexts.endless(score_.total()), [stage](auto&&...) { stage.unlock(); });
}

void EndlessResult::leave() const {
  layout_.remove();
  // The agent is removed from a timer and not within the handler of the button that called this.
  agent_.setTimeout(0, [this] {
    agent_.remove();
    onClose_();
  });
}

}  // namespace rozu
