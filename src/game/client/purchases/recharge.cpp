/*
 * Takes a purchase from the store's flow to the player's record. pay and recharge_pay look up the
 * product and start the flow, whose reply goes to finishPurchase. That adds the amounts and, if
 * the first-purchase step is still open, claims the bonus and shows its three dialogs in turn. The
 * caller hears of a success only after the last of them.
 */
#include "game/client/purchases/recharge.h"

#include <functional>
#include <utility>

#include <fmt/core.h>

#include "game/client/client.h"
#include "game/dialogs/dialogs.h"
#include "game/dialogs/reward.h"
#include "game/net/network.h"
#include "game/services/services.h"
#include "protocol/config/purchase.h"

namespace rozu {
namespace {

using Callback = std::function<void()>;

constexpr const char* kBonusHeading = " Congratulations! you get";
constexpr double kChalkSpacing = 140;

RewardIcon chalkIcon(int chalk) {
  return {.sheet = "res://ani/ui/ui_ingamepublic.plist",
          .frame = fmt::format("ui_ingamepublic_skill{}.png", chalk),
          .scale = 0.5};
}

void presentTickets(const Dialog& dialog) {
  showReward(dialog, kBonusHeading, fmt::format("ticket X {}", protocol::kBonusTickets),
             {.frame = "ui_ingamepublic_ticket.png"});
}

// The heading's own icon, chalk 2, stays in the middle; chalk 1 goes 140 to its left and chalk 3
// 140 to its right.
void presentChalks(const Dialog& dialog) {
  showReward(dialog, kBonusHeading, fmt::format("all chalks X {}", protocol::kBonusChalks), chalkIcon(2));
  addRewardIcon(dialog, chalkIcon(1), -kChalkSpacing);
  addRewardIcon(dialog, chalkIcon(3), kChalkSpacing);
}

void presentCue(const Dialog& dialog) {
  showReward(dialog, kBonusHeading, "a cue named exclusive", {.frame = "ui_ingamepublic_punchcue.png"});
}

/// A step that opens one bonus dialog, and goes on to `next` however that is closed.
Callback bonusDialog(Dialogs& dialogs, void (*present)(const Dialog&), Callback next) {
  return [&dialogs, present, next = std::move(next)] {
    // Both ways of closing get a copy of next; if cancel lacked it, the chain would stop there and
    // the caller would never be told.
    dialogs.open({.id = DialogId::PurchaseBonus, .pre = present, .ok = next, .cancel = next});
  };
}

// The record changes with each reply rather than after the dialogs: a refresh may come while those are up, and would
// otherwise be added to.
void claimBonus(Client& client, Callback done) {
  const auto answered = [&client, done = std::move(done)](const protocol::Reply& reply) {
    // Without the bonus the purchase itself still stands, so the caller is told of its success all
    // the same.
    if (reply.err) return done();
    protocol::applyFirstPurchaseBonus(client.userinfo);
    Dialogs& dialogs = client.dialogs;
    // The chain is built from the inside out but runs from the outside in: tickets, chalks, cue,
    // then done. The last pair of parentheses opens the first dialog; the others wait for the one
    // before them to close.
    bonusDialog(dialogs, presentTickets, bonusDialog(dialogs, presentChalks, bonusDialog(dialogs, presentCue, done)))();
  };
  client.network.guide.setGuideCompleted(protocol::kFirstPurchaseStep, answered);
}

void finishPurchase(Client& client, const protocol::RechargeReply& reply,
                    const OnReply<protocol::RechargeReply>& onDone) {
  // A failure goes straight to the caller, with the record untouched and no event fired.
  if (reply.err) return notify(onDone, reply);
  client.userinfo.gold += reply.gold;
  client.userinfo.rmb += reply.rmb;
  client.userinfo.ticket += reply.ticket;

  // Copies reply and onDone, because with a bonus this runs after the dialogs, when the references
  // are no longer valid.
  const auto done = [&client, reply, onDone] {
    client.network.updateInfoEvent();
    notify(onDone, reply);
  };
  // Once the step is marked complete, later purchases skip the bonus.
  client.network.guide.isGuideCompleted(protocol::kFirstPurchaseStep) ? done() : claimBonus(client, done);
}

}  // namespace

void pay(Client& client, protocol::PackKind type, int position, OnReply<protocol::RechargeReply> onDone) {
  recharge_pay(client, client.services.billing.store(), type, position, std::move(onDone));
}

void recharge_pay(Client& client, protocol::Store paytype, protocol::PackKind type, int position,
                  OnReply<protocol::RechargeReply> onDone) {
  // The store, kind and position must name a product that exists, as the result is unwrapped with
  // no fallback.
  const protocol::StoreProduct product = protocol::findProduct(paytype, type, position).value();
  const auto finish = [&client, onDone = std::move(onDone)](const protocol::RechargeReply& reply) {
    finishPurchase(client, reply, onDone);
  };
  if (paytype == protocol::Store::Paypal) {
    client.services.paypal.launchPurchaseFlow(product, finish);
  } else {
    client.services.billing.launchPurchaseFlow(product.sku, finish);
  }
}

}  // namespace rozu
