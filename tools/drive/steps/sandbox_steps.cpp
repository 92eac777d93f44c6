/*
 * Drives and checks what lies outside the game: store, Facebook, notifications, reminders and
 * analytics. Some steps leave a file in the device's storage for the sandbox; others call the
 * client's services directly, without a screen. Those calls report later, through a callback that
 * puts a text on the screen, so a scenario has to wait for that text after the step. The
 * observations read back the sandbox's journals, its purchases and the friends' ranking.
 */
#include <algorithm>

#include "base/text.h"
#include "drive/steps.h"
#include "game/net/network.h"
#include "game/services/sandbox/till.h"
#include "game/services/services.h"
#include "protocol/sandbox.h"

namespace drive {
namespace {

namespace sandbox = rozu::sandbox;

// Works from the device's options and not from a client, so no game need be running. A true result
// from `write` means failure.
void leaveFile(Rig& rig, std::string_view uri, std::string_view text) {
  kivo::Files files(rig.device().options.package, rig.device().options.storage);
  if (files.write(uri, text)) throw Failure("the device's storage cannot be written");
}

/// Holds when a line of that journal, read with "|" for its tabs, contains the step's text.
Condition hasWritten(std::string_view uri) {
  // The condition keeps the view and not a copy of the address, so pass a constant that outlives
  // the steps. The journal is read afresh at each check, and counts as empty if it cannot be read.
  return [uri](rozu::Client& client, const Step& step) {
    return base::replaceAll(client.host.files().read(uri).value_or(""), "\t", "|").find(step.text) != std::string::npos;
  };
}

// Compares the whole product ID, so part of one does not match.
bool isOwned(rozu::Client& client, const Step& step) {
  return std::ranges::any_of(sandbox::ownedPurchases(client.host.files()),
                             [&](const rozu::Purchase& purchase) { return purchase.productId == step.text; });
}

/// Puts the outcome of a call on the screen, where `wait-text` finds it.
void announce(rozu::Client& client, const std::optional<protocol::Error>& error) {
  client.host.nativeViews().makeText(error ? "failed: " + error->text() : "succeeded");
}

// Starts the purchase and returns without waiting. The product's store picks the service: PayPal
// is handed the product itself, any other store goes through billing by SKU. The callback keeps a
// reference to the client, which must therefore live until the reply.
void buy(Rig& rig, const Step& step) {
  const auto product = protocol::findProduct(step.text);
  // An unknown SKU fails the step here, before a store is called.
  if (!product) throw Failure("there is no such product");
  rozu::Client& client = rig.client();
  const auto done = [&client](const protocol::RechargeReply& reply) { announce(client, reply.err); };
  if (product->store == protocol::Store::Paypal) return client.services.paypal.launchPurchaseFlow(*product, done);
  client.services.billing.launchPurchaseFlow(product->sku, done);
}

void useFacebook(Rig& rig, const Step& step) {
  rozu::Client& client = rig.client();
  rozu::Services& services = client.services;
  // The services pass different arguments after the error; the open parameter list lets one
  // callback serve all four calls.
  const auto done = [&client](const std::optional<protocol::Error>& error, const auto&...) { announce(client, error); };
  if (step.text == "bind") return services.facebook.bindFB(done);
  if (step.text == "share") return services.facebook.share(services.shareTexts.luckyspin(), done);
  if (step.text == "invite") return services.facebook.sendInvite(services.shareTexts.invite(), done);
  if (step.text == "ranking") return services.friendList.updateFriendList(done);
  throw Failure("that is none of bind, share, invite and ranking");
}

// Place and name must both match in the same entry. The name is all that follows the place, so `1
// Ann Lee` looks for "Ann Lee" at index 1.
bool isRanked(rozu::Client& client, const Step& step) {
  return std::ranges::any_of(client.services.friendList.installed, [&](const rozu::FriendPtr& entry) {
    return entry->index == step.integer(0) && entry->name == step.textFrom(1);
  });
}

}  // namespace

void addSandboxSteps(Steps& steps) {
  steps.add("facebook-cached ID", "From the next start the phone remembers this Facebook profile (101 to 104)",
            [](Rig& rig, const Step& step) {
              leaveFile(rig, sandbox::kFacebookTokenUri, protocol::sandbox::tokenFor(step.word(0)));
            });
  steps.add("launch-action JSON", "The player has tapped a notification with this action",
            [](Rig& rig, const Step& step) { leaveFile(rig, sandbox::kLaunchActionUri, step.text); });
  steps.add("buy SKU", "Starts a store purchase with no screen; ends in the text \"succeeded\" or \"failed: ERR\"",
            buy);
  steps.add("facebook bind|share|invite|ranking", "The same for Facebook", useFacebook);

  addObservation(steps, "owned", "SKU", "the store holds this purchase, paid for and not consumed", isOwned);
  addObservation(steps, "ranked", "N NAME", "the friends' ranking has this name in this place", isRanked);
  addObservation(steps, "analytics", "TEXT", "this was reported, as in Main Menu|Touch Club Button|ok",
                 hasWritten(sandbox::kAnalyticsLogUri));
  addObservation(steps, "alarm", "TEXT", "a reminder with this in its JSON was scheduled",
                 hasWritten(sandbox::kAlarmLogUri));
  addObservation(steps, "post", "TEXT", "a story or an invitation with this text was sent",
                 hasWritten(sandbox::kFacebookLogUri));
}

}  // namespace drive
