/*
 * Lets the player look at the chalks during a match, use one and buy more. open() fills the panel,
 * and a tap on a chalk goes to use(), which asks the server and applies the chalk once it is
 * accepted. With none left, use() turns to offer() and buy(), and a successful purchase comes back
 * to use(), so the chalk is used without another tap. inFlight_ holds the ids whose requests are
 * still unanswered.
 */
#include "game/screens/clubs/match/chalk_panel.h"

#include <array>

#include <fmt/format.h>

#include "engine/framework/engine.h"
#include "engine/ui/ui.h"
#include "game/client/client.h"
#include "game/client/purchases/goods.h"
#include "game/dialogs/art_font/art_text.h"
#include "game/dialogs/dialogs.h"
#include "game/dialogs/tips.h"
#include "game/net/network.h"
#include "game/screens/clubs/match/match_report.h"
#include "game/screens/ingame/chalk_effect.h"
#include "game/screens/ingame/ingame.h"
#include "game/shell/configurations.h"
#include "game/shell/sounds.h"
#include "game/table/club/pool8.h"
#include "protocol/config/goods.h"

namespace rozu {
namespace {

struct Chalk {
  std::string_view name;
  std::string_view action;
};

constexpr std::array<Chalk, protocol::kChalkKinds> kChalks{
    {{"Power Chalk", "powerful"}, {"Focus Chalk", "extention"}, {"Angle Chalk", "broken"}}};
constexpr int kMostInSmallFrame = 99;
constexpr std::array<base::Seconds, 2> kSqueaks{1.5, 2.3};

// Ids count from 1 and the array from 0, so id 1 is "Power Chalk" at index 0. An id outside the
// table makes at() throw.
const Chalk& chalk(int id) { return kChalks.at(static_cast<std::size_t>(id - 1)); }

}  // namespace

ChalkPanel::ChalkPanel(Client& client, base::Agent agent, Ingame& frame, Pool8& game, const MatchReport& report)
    : client_(client), agent_(std::move(agent)), frame_(frame), game_(game), report_(report) {
  frame_.layout.on("btt_skill", [this] { open(); });
  for (int id = 1; id <= protocol::kChalkKinds; ++id) {
    frame_.layout.on(fmt::format("btt_skill{}", id), [this, id] { use(id); });
  }
}

void ChalkPanel::open() {
  if (!frame_.panels.check_resuming() || game_.current() != protocol::kThisPlayer) return;
  report_.event("Touch Skill Button");

  const kivo::Layout& layout = frame_.layout;
  for (int id = 1; id <= protocol::kChalkKinds; ++id) {
    const int count = client_.userinfo.skill[id];
    client_.artText.setWords(layout.node(fmt::format("txt_skill_num{}", id)), std::to_string(count), glyphs::money());
    // One of the two frames shows at a time: a count of 99 takes the "_s" one, 100 the "_b" one.
    layout.show(fmt::format("img_skillframe{}_s", id), count <= kMostInSmallFrame);
    layout.show(fmt::format("img_skillframe{}_b", id), count > kMostInSmallFrame);
    layout.show(fmt::format("img_skillused{}", id), game_.holdsChalk(id));
  }
  layout.show("layer_skill");
  // The layout is captured by value, so the callback does not depend on the local reference when
  // the panel is closed later.
  frame_.panels.hold([layout](const PanelSlot::Callback&) { layout.hide("layer_skill"); });
}

void ChalkPanel::use(int id) {
  // Until the server answers, holdsChalk() does not yet know of the request, so inFlight_ keeps a
  // second tap from spending another chalk.
  if (game_.holdsChalk(id) || inFlight_.contains(id)) return;
  if (client_.userinfo.skill[id] <= 0) return offer(id);

  inFlight_.insert(id);
  frame_.panels.cancel_resuming();
  report_.event(fmt::format("Use {}", chalk(id).name));
  const auto answered = frame_.rtAgent_game.guard([this, id](bool accepted) {
    // Erased after a refusal too, or the chalk could not be tried again.
    inFlight_.erase(id);
    if (!accepted) return;
    useSkill(id);
    game_.applyChalk(id);
  });
  client_.network.play.use_skill(id, [&userinfo = client_.userinfo, id, answered](const protocol::Reply& reply) {
    // The count is lowered outside the guarded callback and through userinfo alone, so it does not
    // depend on the match screen still being there.
    if (!reply.err) --userinfo.skill[id];
    answered(!reply.err);
  });
}

void ChalkPanel::offer(int id) {
  // The frame stays locked until the dialog's overCallback.
  frame_.lock();
  client_.dialogs.open({.id = DialogId::ChalkOffer,
                        .skillnum = id,
                        .waitOk = [this, id](const DialogAnswer& answer) { buy(id, answer); },
                        .overCallback = [this] { frame_.unlock(); }});
}

void ChalkPanel::buy(int id, const DialogAnswer& answer) {
  const protocol::Goods& pack = client_.configs.shop().skill.at(static_cast<std::size_t>(id - 1));
  // Having exactly the price is enough. With 5 against a cost of 10 the top-up opens instead, and
  // gets the means to keep this dialog open.
  if (client_.userinfo.rmb < pack.cost) return openTopUp(client_, agent_, protocol::Currency::Gems, answer.stayOpen);

  buyGoods(client_, pack, agent_.guard([this, id, answer](const protocol::Reply& reply) {
    answer.close({});
    if (reply.ok) {
      // use() reads the count again, so the purchase must be in userinfo by now; at zero the offer
      // would open once more.
      use(id);
    } else {
      client_.tips.show(TipId::PurchaseFailed);
    }
  }));
}

void ChalkPanel::useSkill(int id) const {
  // Both timers start now, so the sound plays 1.5 and 2.3 seconds from here, not one delay after
  // the other.
  for (const base::Seconds delay : kSqueaks) {
    agent_.setTimeout(delay, [this] { client_.sounds.playSound("pool_ingame_chalkpower"); });
  }
  playChalkEffect(client_, frame_.rtAgent_game, frame_.layout.node("skill_eff_stage"), std::string(chalk(id).action));
}

}  // namespace rozu
