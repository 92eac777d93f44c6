/*
 * Runs the lucky spin from the first load to the end of each draw. The board and the entry step
 * load side by side, and the lever is armed once the cells are face up. A pull locks the stage,
 * starts the highlight and sends the request; the reply settles the record at once, while the
 * screen holds the news back until the highlight has landed. Every draw then ends in `endDraw`,
 * from the failure, the dialog's cancel or the share, and that unlocks the stage.
 */
#include "game/screens/rewards/spin/spin_screen.h"

#include <fmt/core.h>

#include "engine/framework/engine.h"
#include "engine/framework/sheets/animation.h"
#include "engine/ui/ui.h"
#include "game/client/client.h"
#include "game/client/edge_shift.h"
#include "game/client/purchases/recharge.h"
#include "game/client/rate_us.h"
#include "game/dialogs/dialogs.h"
#include "game/dialogs/reward.h"
#include "game/dialogs/tips.h"
#include "game/net/network.h"
#include "game/screens/rewards/spin/board_art.h"
#include "game/screens/rewards/spin/lever.h"
#include "game/services/analytics.h"
#include "game/services/services.h"
#include "game/shell/data_file.h"
#include "game/shell/locale.h"
#include "game/shell/routes/lobby.h"
#include "game/shell/routes/shop.h"
#include "game/shell/screen_mode.h"
#include "protocol/config/spin.h"

namespace rozu {
namespace {

constexpr const char* kCategory = "Lucky Spin";
/// With fewer gems, a player who is out of tickets is sent to the store instead of the ticket shop.
constexpr int kGemsForTicketShop = 100;
constexpr base::Seconds kBlinkAfterPrize = 5;
constexpr kivo::Vec2 kBadgePlace{40, -40};
constexpr kivo::Color kWinningsColour = kivo::Color::rgb(0xB45900);

}  // namespace

Punchboard::Punchboard(Client& client, base::Agent agent, routes::LuckySpin route)
    : client_(client),
      agent_(std::move(agent)),
      awards_(readDataFile<AwardTable>(client.engine.files(), "res://data/awardcfg.json")),
      layout_(client.ui.load("mode_punchboard", agent_)),
      lights_(client.engine, layout_),
      ring_(client, layout_),
      offer_(client.userinfo, layout_),
      ticker_(client.engine, layout_) {
  client_.analytics.setScreen("Lucky Spin Screen");
  // Locked until `ready`, since the board may be revealed and the lever armed while the entry step
  // is still going on.
  layout_.stage().lock();
  shiftToEdges(layout_, {client_.screenMode.widthModify, 0}, {{"btt_back", 1.6}});
  layout_.play("data/action/punchboard_idle", "idle");
  showTickets();
  agent_.listen(client_.network.updateInfoEvent, [this] { showTickets(); });
  loadBoard();
  // The timeout lets the constructor finish before `pre` runs. `pre` gets `ready` as its callback
  // and decides when the screen opens up.
  agent_.setTimeout(0, [this, pre = std::move(route.pre)] { pre ? pre(agent_.guard([this] { ready(); })) : ready(); });
}

void Punchboard::ready() {
  layout_.on("btt_back", [this] { client_.navigator.load(routes::Lobby{.first = true}); });
  layout_.on("btf_midbt28green_punchboard__GET-MORE", [this] { getMore(); });
  layout_.stage().unlock();
  lights_.chase();
  loadWinners();
}

void Punchboard::loadBoard() {
  client_.network.gift.getLuckSlotsInfo(agent_.guard([this](const protocol::SpinBoardReply& reply) {
    // An empty board never calls back, so the lever stays unarmed and its hint is not shown by
    // this path.
    ring_.reveal(reply.data, awards_.color, [this] {
      armLever(client_, layout_, [this] { pulled(); });
      layout_.show("layer_pull");
    });
  }));
}

void Punchboard::loadWinners() {
  client_.network.gift.getLuckSlotsHistory(agent_.guard([this](const protocol::SpinHistoryReply& reply) {
    std::vector<kivo::StyledText> lines;
    for (const protocol::SpinWinner& winner : reply.data) {
      const std::string winnings = " spin " + winningsText(awards_.nameOf(winner.awardname), winner.awardcount);
      lines.push_back(kivo::StyledText(client_.locale.toNickname(winner)) +
                      kivo::StyledText(kWinningsColour, winnings));
    }
    // Reached through `ready`, which runs once, as the ticker must be started only once.
    ticker_.start(lines);
  }));
}

void Punchboard::showTickets() const {
  // With 5 tickets and 3 more won, the record holds 7 after the reply: one spent, three credited.
  // The screen shows 4 until `endDraw` clears the win.
  const int unannounced = win_ && win_->award == "ticket" ? win_->num : 0;
  layout_.write("font_ticketnum", fmt::format("{:4}", client_.userinfo.ticket - unannounced), "mid");
}

void Punchboard::pulled() {
  if (client_.userinfo.ticket > 0) return lotteryProcess();
  // At 100 gems the ticket shop opens; at 99 the purchase of a ticket pack starts instead.
  client_.userinfo.rmb >= kGemsForTicketShop ? getMore() : buyTicketPack();
}

void Punchboard::getMore() const {
  layout_.stage().lock();
  client_.analytics.sendEvent(kCategory, "Touch Get More Button");
  client_.navigator.open(agent_, routes::TicketShop{[this] {
                           layout_.stage().unlock();
                           // Tells every listener, this screen's ticket count among them, that the
                           // record may have changed in the shop.
                           client_.network.updateInfoEvent();
                         }});
}

void Punchboard::buyTicketPack() const {
  layout_.stage().lock();
  pay(client_, protocol::PackKind::Ticket, 1, agent_.guard([this](const protocol::RechargeReply& reply) {
    client_.tips.show(reply.err ? TipId::BadPurchase : TipId::TicketPurchased);
    // Unlocks after a failed purchase too, or the screen would stay dead.
    layout_.stage().unlock();
  }));
}

void Punchboard::lotteryProcess() {
  layout_.stage().lock();
  layout_.hide("layer_pull");
  offer_.showCountdown(false);
  // The last win may still be blinking, as its lights go on for 5 seconds after the dialog opens.
  lights_.cleanLight();

  const auto landed = [this](std::size_t cell) {
    lights_.blink();
    ring_.celebrate(cell, [this] { openPrizeDialog(); });
  };
  const auto failed = [this] {
    client_.tips.show(TipId::AwardFailed);
    endDraw();
  };
  // The run has to exist before the request goes out, because `drawAnswered` hands it the answer.
  // It replaces the run of the last draw and lights its first cell right here.
  run_.emplace(agent_, HighlightRun::Listener{std::bind_front(&PrizeRing::light, &ring_), landed, failed});

  UserInfo& userinfo = client_.userinfo;
  // The handler holds the record by reference and its own copies of the awards and the cell count,
  // but not `this`. The draw is thus settled even if the player has left the screen; only
  // `drawAnswered` goes through the agent's guard.
  client_.network.gift.luckslots(
      {.multi2 = userinfo.ticketmultie[2], .multi3 = userinfo.ticketmultie[3]},
      [&userinfo, awards = awards_, cells = ring_.priceList().size(),
       answered = agent_.guard(std::bind_front(&Punchboard::drawAnswered, this))](const protocol::SpinReply& reply) {
        answered(settleDraw(userinfo, awards, reply, cells));
      });
}

void Punchboard::drawAnswered(const std::optional<Win>& win) {
  // Set before `updateInfoEvent` below, so that the ticket count redrawn by it already leaves out
  // the tickets won.
  win_ = win;
  if (!win) return run_->answer(std::nullopt);
  // `settleDraw` lets no id through outside the board's cells, which this cast and the lookup
  // below rely on.
  const auto cell = static_cast<std::size_t>(win->id);
  run_->answer(cell);
  // The draw has used up the offer. If the old countdown ran on to zero, it would end all offers,
  // including one that this draw has just won.
  offer_.stopCountdown();
  client_.network.updateInfoEvent();
  client_.analytics.sendEvent(kCategory, "Get Slots Award",
                              fmt::format("{} x{}", awards_.nameOf(win->award), ring_.priceList()[cell].iconnum));
}

void Punchboard::openPrizeDialog() {
  lights_.cleanLightAfter(kBlinkAfterPrize);
  client_.dialogs.open({.id = DialogId::SpinPrize,
                        .pre = [this](const Dialog& dialog) { fillPrizeDialog(dialog); },
                        .ready = playRewardBurst,
                        .ok = [this] { share(); },
                        .cancel =
                            [this, count = win_->num] {
                              endDraw();
                              client_.rateUs.check(RateUs::Rule::SpinPrize, count);
                              client_.rateUs.checkFlag();
                            }});
}

void Punchboard::fillPrizeDialog(const Dialog& dialog) const {
  kivo::Engine& engine = client_.engine;
  const protocol::SpinCell& cell = ring_.priceList()[static_cast<std::size_t>(win_->id)];
  showReward(dialog, " Congratulations! you get", fmt::format(" {} x {}", awards_.nameOf(win_->award), win_->num),
             {.sheet = kSpinSheet, .frame = fmt::format("ui_punchboard_{}.png", cell.icon)});
  const kivo::Node icon = dialog.layout().node("img_icon_layer");
  // The icon bears the count printed on the cell, while the text above gives the number won. The
  // badge with the factor is added only if an offer was used.
  newCountText(engine, icon, cell.iconnum);
  if (win_->factor == 1) return;
  kivo::newImageRectWithAni(icon, engine.animation(kSpinSheet), fmt::format("icon_X{}.png", win_->factor))
      .setPosition(kBadgePlace);
}

void Punchboard::share() {
  client_.analytics.sendEvent("Facebook", "Touch Share Button in Luck  Spin Mode");
  Services& services = client_.services;
  // The outcome is ignored: the draw ends whether or not the player has shared.
  services.facebook.share(services.shareTexts.luckyspin(), agent_.guard([this](const auto&...) { endDraw(); }));
}

void Punchboard::endDraw() {
  // Emptied before `updateInfoEvent` below, so that tickets won now show up in the count. After a
  // failed draw there is no win, and the banner's countdown, which was only hidden, has run on and
  // needs no refresh.
  if (const std::optional<Win> win = std::exchange(win_, std::nullopt)) {
    // The player gets the whole hour from when they know of it.
    if (const int factor = protocol::offerOf(win->award)) startOffer(client_.userinfo, factor);
    offer_.refresh();
  }
  offer_.showCountdown(true);
  layout_.show("layer_pull");
  layout_.stage().unlock();
  client_.network.updateInfoEvent();
}

}  // namespace rozu
