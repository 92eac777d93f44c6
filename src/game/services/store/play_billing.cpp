/*
 * Sells through Google Play's helper and has the server credit a purchase before it is consumed. A
 * new purchase goes from launchPurchaseFlow through purchaseFinished to verify; a restore goes
 * from querying through inventoryArrived to the same verify. A new purchase that the server
 * refuses is parked in awaited_ while a restore tries it once more, and only then is its caller
 * answered. What remains unsettled stays owned and is queried for again later.
 */
#include "game/services/store/play_billing.h"

#include "game/net/network.h"
#include "game/services/phone/phone.h"
#include "protocol/codec.h"

namespace rozu {
namespace {

constexpr base::Seconds kRequeryingTime = 60;

struct DeveloperPayload {
  std::string uid;
  PROTOCOL_FIELDS(uid);
};

}  // namespace

void PlayBilling::launchPurchaseFlow(const std::string& sku, OnPurchased onPurchased) {
  BillingSdk* helper = phone_.getHelper();
  if (helper == nullptr) return notify(onPurchased, failedPurchase("nil"));
  if (!phone_.canIab()) return notify(onPurchased, failedPurchase("cannotBill"));

  const auto ticket = slot_.take(std::move(onPurchased));
  // The payload carries the buyer's uid through the store and back, which is how isOurs later
  // tells whose purchase it is.
  helper->launchPurchaseFlow(sku, protocol::toJson(DeveloperPayload{buyer()}),
                             std::bind_front(&PlayBilling::purchaseFinished, this, ticket));
}

void PlayBilling::purchaseFinished(PurchaseSlot::Ticket ticket, const StoreFailure& failure,
                                   const std::optional<Purchase>& purchase) {
  // Asked again because the player may have spent a long time in the store's dialog, and the
  // helper may be gone by now.
  if (phone_.getHelper() == nullptr) return slot_.answer(ticket, failedPurchase("HelperIsNil"));
  if (failure) return slot_.answer(ticket, failedPurchase(*failure));
  if (!purchase || !isOurs(*purchase)) return slot_.answer(ticket, failedPurchase("VerifyFail"));

  verify(*purchase, [this, ticket, orderId = purchase->orderId](const protocol::RechargeReply& reply) {
    if (isSettled(reply)) return slot_.answer(ticket, reply);
    // The restore that follows at once may credit it after all, and then the player must hear of that.
    answerAwaited();
    // There is room for one refusal, so an earlier one has just been answered. This must be set
    // before querying, which answers it at once if the helper cannot be used.
    awaited_ = Awaited{.ticket = ticket, .orderId = orderId, .refusal = reply};
    querying();
  });
}

void PlayBilling::querying() {
  BillingSdk* helper = phone_.getHelper();
  // No restore can run, so a parked refusal is final and its caller must not be left waiting.
  if (helper == nullptr || !phone_.canIab()) return answerAwaited();
  helper->queryInventoryAsync(std::bind_front(&PlayBilling::inventoryArrived, this));
}

void PlayBilling::inventoryArrived(const StoreFailure& failure, const std::vector<Purchase>& owned) {
  if (phone_.getHelper() == nullptr) return answerAwaited();
  if (failure) {
    answerAwaited();
    return phone_.complain("Failed to query inventory: " + *failure);
  }

  // Taken out of the member first, so that neither a reply in the loop nor another restore can
  // answer the same caller twice.
  std::optional<Awaited> awaited = std::exchange(awaited_, std::nullopt);
  const auto requeried = std::make_shared<bool>(false);
  for (const Purchase& purchase : owned) {
    const auto product = protocol::findProduct(purchase.productId);
    if (!product || product->store != store() || !isOurs(purchase)) continue;
    std::optional<Awaited> caller;
    // Only the matching order gets the caller. With orders A and B owned and B awaited, A is
    // verified for nobody, B for the caller, and the refusal after the loop is not sent.
    if (awaited && awaited->orderId == purchase.orderId) caller = std::exchange(awaited, std::nullopt);
    verify(purchase, [this, requeried, caller](const protocol::RechargeReply& reply) {
      // Credited before, perhaps by a request whose answer was lost, is news to the record as well. The caller of a
      // purchase credited now adds the amounts itself.
      if (isSettled(reply) && (!caller || reply.err)) network_.user.get_info();
      if (caller) {
        // To the caller this is a success, but with nothing to add: the amounts come with the
        // record requested above, and counting them here as well would show them twice.
        const bool creditedBefore = reply.err && reply.err->code() == protocol::kAlreadyCredited;
        slot_.answer(caller->ticket, creditedBefore ? protocol::success(protocol::Credited{}) : reply);
      }
      // The flag is shared by all replies of this restore. If three purchases are refused, the
      // first sets it and starts the timer, and the other two return, so one new restore follows
      // instead of three. A settled reply leaves the flag alone.
      if (isSettled(reply) || std::exchange(*requeried, true)) return;
      agent_.setTimeout(kRequeryingTime, [this] { querying(); });
    });
  }
  // The parked order was not among the purchases verified, so no second reply will come and the
  // first refusal stands.
  if (awaited) slot_.answer(awaited->ticket, awaited->refusal);
}

void PlayBilling::answerAwaited() {
  if (auto awaited = std::exchange(awaited_, std::nullopt)) slot_.answer(awaited->ticket, awaited->refusal);
}

void PlayBilling::verify(const Purchase& purchase, OnPurchased onReply) {
  network_.recharge.google({.productId = purchase.productId,
                            .orderId = purchase.orderId,
                            .packageName = purchase.packageName,
                            .purchaseToken = purchase.purchaseToken},
                           [this, purchase, onReply = std::move(onReply)](const protocol::RechargeReply& reply) {
                             // Consumed only when settled: consuming earlier would take the
                             // purchase off the store's list while the server could still refuse
                             // it, and no restore would find it again.
                             if (isSettled(reply)) consume(purchase);
                             onReply(reply);
                           });
}

// A purchase that cannot be consumed now stays owned, and comes back with the next restore.
void PlayBilling::consume(const Purchase& purchase) {
  consumeQueue_.run([this, purchase] {
    BillingSdk* helper = phone_.getHelper();
    // Both ways out release the queue, here directly and below when the store has finished, so
    // that a missing helper does not hold up later purchases.
    if (helper == nullptr) return consumeQueue_.release();
    helper->consumeAsync(purchase, [this] { consumeQueue_.release(); });
  });
}

// From the login rather than the player's record, which the restore at login does not wait for.
std::string PlayBilling::buyer() const {
  const auto& account = network_.session.account();
  return account ? account->uid : std::string();
}

bool PlayBilling::isOurs(const Purchase& purchase) const {
  const auto payload = protocol::fromJson<DeveloperPayload>(purchase.developerPayload);
  // An empty uid is refused explicitly, because buyer() is empty too while nobody is logged in and
  // the two would match. An unreadable payload counts as somebody else's.
  return payload && !payload->uid.empty() && payload->uid == buyer();
}

}  // namespace rozu
