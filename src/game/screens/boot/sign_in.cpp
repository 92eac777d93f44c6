/*
 * Sends the guest sign-in requests and reduces each reply to its error, which is all that an
 * OnDone callback takes.
 */
#include "game/screens/boot/sign_in.h"

#include "game/client/client.h"
#include "game/net/network.h"
#include "game/services/analytics.h"

namespace rozu {

void guest(Client& client, OnDone done) {
  client.network.user.guest([&client, done = std::move(done)](const protocol::LoginReply& reply) {
    // Reported before `done`, and only for new guests; relogin() leaves the report to its callers.
    if (!reply.err) reportGuestLogin(client);
    done(reply.err);
  });
}

void relogin(Client& client, OnDone done) {
  client.network.session.relogin(true,
                                 [done = std::move(done)](const protocol::LoginReply& reply) { done(reply.err); });
}

void VelmLogin(const std::string& /*token*/, const OnDone& done) { done("unsupported"); }

void reportGuestLogin(Client& client) { client.analytics.sendEvent("Account Information", "Guest Login Success"); }

}  // namespace rozu
